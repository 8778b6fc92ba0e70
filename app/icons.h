#pragma once

#include <QIcon>

// The pictures of the window's buttons, by their place in the two image lists.
namespace icons {

// 32 x 32 pictures of the top tool bar: 0 Create Font, 1 Cancel Create,
// 2 Modify Font, 4 About, 5 Exit.
QIcon big(int index);

// 16 x 16 pictures: 0 the font dialog, 1 height and width linked, 2 not
// linked, 3 the user's text files, 4 the stored bits of a glyph.
QIcon small(int index);

// The program's own picture: a glyph drawn in dots.
QIcon program();

}  // namespace icons
