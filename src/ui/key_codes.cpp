// The key codes the game's key handlers understand, from the toolkit's keys.
#include "key_codes.h"

#include <Qt>

#include "control/player_input.h"

namespace vardolin {

int GameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        default:
            break;
    }
    // Punctuation keys share values with the arrows' codes ('%' is 37): only these pass through.
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (letter || digit || qtKey == Qt::Key_Space) return qtKey;
    return 0;
}

}  // namespace vardolin
