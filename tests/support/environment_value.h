// SPDX-License-Identifier: MIT
// An environment variable set for one test and put back after it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vardolin {

class EnvironmentValue {
  public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() { had_ ? (void)qputenv(name_, old_) : (void)qunsetenv(name_); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace vardolin
