// SPDX-License-Identifier: MIT
// The key codes the game's key handlers understand, from the toolkit's keys.
#pragma once

namespace vardolin {

// Arrows give 37..40; letters, digits and the space bar their character codes; every other key
// a code that no handler acts on beyond counting it as a key.
int GameKeyCode(int qtKey);

}  // namespace vardolin
