// SPDX-License-Identifier: MIT
// The two dialogs of the best scores: the name of a player whose game entered the table, and
// the table itself with the new game's row marked.
#include "scores/score_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rules/geometry.h"
#include "scores/score_text.h"

namespace vardolin {

namespace {

// Looks the text up in the MainWindow translation context, so these dialogs share the main
// window's translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// Dialogs stay inside the game's window, which is their parent.
constexpr int kDialogMaxWidth = kClientWidth - 20;

}  // namespace

// The dialog is window-modal over parent and deletes itself once closed. The player's answer
// arrives only through the finished signal, after this function has returned.
void AskPlayerName(QWidget* parent, const QString& suggested,
                   std::function<void(std::optional<QString>)> answered) {
    auto* dialog = new QInputDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Tr("Vardolin Best Scores"));
    dialog->setLabelText(Tr("Your game is one of the ten best. Your name:"));
    dialog->setTextValue(suggested);
    dialog->setMaximumWidth(kDialogMaxWidth);
    // This limits the input dialog's own line edit to kNameUnits. If no line edit is found, the
    // name is not limited here.
    if (auto* edit = dialog->findChild<QLineEdit*>()) edit->setMaxLength(kNameUnits);
    // The dialog is the connection's context, so this slot goes away with the dialog. The slot
    // reads textValue while the dialog still exists, and any result other than Accepted counts as
    // a refusal.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answered](int result) {
        if (result == QDialog::Accepted)
            answered(dialog->textValue());
        else
            answered(std::nullopt);
    });
    dialog->open();
}

void ShowScoreTable(QWidget* parent, const ScoreTable& table, int marked,
                    std::function<void()> closed, const QString& notSaved,
                    const std::vector<bool>& watchable, std::function<void(int row)> watch) {
    auto* shown = new QDialog(parent);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    QDialog& dialog = *shown;
    dialog.setWindowTitle(Tr("Vardolin Best Scores"));
    auto* layout = new QVBoxLayout(&dialog);
    QStringList headers = {Tr("Name"), Tr("Score"), Tr("Level"), Tr("Time"), Tr("Date")};
    if (watch) headers << Tr("Replay");
    // The grid always has ten rows, so a shorter table leaves blank rows at the bottom and the
    // dialog keeps the same height. The Replay column exists only when watch is given.
    auto* grid = new QTableWidget(int(kBestScoreRows), int(headers.size()), &dialog);
    grid->setObjectName("BestScoresTable");
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    for (int row = 0; row < int(table.size()); ++row) {
        const ScoreEntry& e = table[size_t(row)];
        const QStringList cells = {QString::fromStdString(e.name), QString::number(e.score),
                                   QString::number(e.level), QString::fromStdString(e.time),
                                   QString::fromStdString(e.date)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Every column except the name, column 0, is right-aligned. A marked value of -1
            // matches no row.
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == marked) {
                // The new game's row: bold on the selection colour, plain to see at a glance.
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(dialog.palette().color(QPalette::Highlight));
                item->setForeground(dialog.palette().color(QPalette::HighlightedText));
            }
            grid->setItem(row, column, item);
        }
        // Every row gets a plain cell in the Replay column, so rows without a recording still have
        // an item there.
        if (watch) grid->setItem(row, int(headers.size()) - 1, new QTableWidgetItem());
        if (watch && size_t(row) < watchable.size() && watchable[size_t(row)]) {
            // The game again, from its recording, once the table has closed.
            auto* button = new QPushButton(Tr("Watch"), grid);
            button->setObjectName(QString("Watch%1").arg(row));
            // The click adds a second finished handler and then accepts. Handler order follows
            // connection order: the closed handler connected at the end of this function runs
            // first, then watch(row), once the table is gone.
            QObject::connect(button, &QPushButton::clicked, shown, [shown, watch, row] {
                QObject::connect(shown, &QDialog::finished, shown, [watch, row] { watch(row); });
                shown->accept();
            });
            grid->setCellWidget(row, int(headers.size()) - 1, button);
        }
    }
    // The name takes what the numbers leave.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The height is the header, both frame edges and every row, so all ten rows show without a
    // scroll bar.
    int height = grid->horizontalHeader()->height() + 2 * grid->frameWidth();
    for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
    grid->setMinimumHeight(height);
    layout->addWidget(grid);
    if (!notSaved.isEmpty()) {
        // The game stands in the table, but a player must not believe it will be there tomorrow.
        auto* note = new QLabel(Tr("Your game is not saved: %1.").arg(notSaved), &dialog);
        note->setObjectName("NotSavedNote");
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.setMaximumWidth(kDialogMaxWidth);
    // The dialog takes the widest width allowed and only the height its layout asks for.
    dialog.resize(kDialogMaxWidth, dialog.sizeHint().height());
    // This runs on any close, whether by Close, Escape or Watch.
    QObject::connect(shown, &QDialog::finished, shown, [closed] { closed(); });
    dialog.open();
}

}  // namespace vardolin
