// The application icon, registered with the framework when the program starts: a white oval with a
// red disc over its lower right part, in 16 x 16 and 32 x 32 pixels, transparent around them.

#include "Resource.h"

#include "platform/framework/IconResource.h"

namespace {

// clang-format off
const char* const kIcon16[] = {
    "16 16 4 1",
    "  c None",
    "# c #000000",
    "w c #FFFFFF",
    "R c #FF0000",
    "                ",
    "    ######      ",
    "  ##wwwwww##    ",
    " #wwwwwwwwww#   ",
    "#wwwwwwwwwwww#  ",
    "#wwwwwwwwwwww#  ",
    "#wwwwwwwwwwww#  ",
    "#wwwwwwww#####  ",
    "#wwwwwww#RRRR#  ",
    " #wwwww#RRRRRR# ",
    "  ##www#RRRRRR# ",
    "    ####RRRRRR# ",
    "       #RRRRRR# ",
    "        #RRRR#  ",
    "         ####   ",
    "                "
};

// An XPM picture like kIcon16. The first string gives the width, the height, the number of colours
// and the characters per pixel; four colour strings follow, then one string per pixel row. That
// makes 1 + 4 + 32 = 37 strings, each row 32 characters long. A row added, dropped or shortened
// must agree with the first string, and a new character needs a colour string and a higher colour
// count. The blank has the colour None and is the transparent part.
const char* const kIcon32[] = {
    "32 32 4 1",
    "  c None",
    "# c #000000",
    "w c #FFFFFF",
    "R c #FF0000",
    "                                ",
    "                                ",
    "          #########             ",
    "       ###wwwwwwwww###          ",
    "     ##wwwwwwwwwwwwwww##        ",
    "    #wwwwwwwwwwwwwwwwwww#       ",
    "   #wwwwwwwwwwwwwwwwwwwww#      ",
    "  #wwwwwwwwwwwwwwwwwwwwwww#     ",
    " #wwwwwwwwwwwwwwwwwwwwwwwww#    ",
    " #wwwwwwwwwwwwwwwwwwwwwwwww#    ",
    "#wwwwwwwwwwwwwwwwwwwwwwwwwww#   ",
    "#wwwwwwwwwwwwwwwwwwwwwwwwwww#   ",
    "#wwwwwwwwwwwwwwwwwwwwwwwwwww#   ",
    "#wwwwwwwwwwwwwwwwwwwwwwwwwww#   ",
    "#wwwwwwwwwwwwwwwwwww#####www#   ",
    "#wwwwwwwwwwwwwwwww##RRRRR##w#   ",
    " #wwwwwwwwwwwwww##RRRRRRRRR##   ",
    " #wwwwwwwwwwwwww#RRRRRRRRRRR#   ",
    "  #wwwwwwwwwwww#RRRRRRRRRRRRR#  ",
    "   #wwwwwwwwwww#RRRRRRRRRRRRR#  ",
    "    #wwwwwwwww#RRRRRRRRRRRRRRR# ",
    "     ##wwwwwww#RRRRRRRRRRRRRRR# ",
    "       ###wwww#RRRRRRRRRRRRRRR# ",
    "          #####RRRRRRRRRRRRRRR# ",
    "              #RRRRRRRRRRRRRRR# ",
    "               #RRRRRRRRRRRRR#  ",
    "               #RRRRRRRRRRRRR#  ",
    "                #RRRRRRRRRRR#   ",
    "                ##RRRRRRRRR##   ",
    "                  ##RRRRR##     ",
    "                    #####       ",
    "                                "
};
// clang-format on

const bool registered = [] {
    // Both sizes go under one number, the same one that the About box's icon control names. The
    // arrays have static storage, so the pointers stay valid after the lambda returns.
    AfxRegisterIcon(IDR_MAINFRAME, {kIcon16, kIcon32});
    // The value serves to initialise the constant; the registration is the lambda's effect.
    return true;
}();

} // namespace
