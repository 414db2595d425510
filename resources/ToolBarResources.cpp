// The main frame's toolbar and its bitmap, registered with the framework when the program starts.

#include "Resource.h"

#include "platform/framework/BitmapResource.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/ToolBarResource.h"

namespace {

// The seven button images side by side, 16 x 15 pixels each, in the 16 standard VGA colours on light grey.
// clang-format off
const char* const kToolBarBitmap[] = {
    "112 15 16 1",
    ". c #C0C0C0",
    "# c #000000",
    "r c #800000",
    "g c #008000",
    "Y c #808000",
    "b c #000080",
    "p c #800080",
    "t c #008080",
    "o c #808080",
    "R c #FF0000",
    "G c #00FF00",
    "y c #FFFF00",
    "B c #0000FF",
    "P c #FF00FF",
    "T c #00FFFF",
    "w c #FFFFFF",
    // New                Open               Save               Cut                Copy               Paste              About
    "..#######......." ".........####..." ".##############." "....#.....#....." ".########......." "....#####......." ".....######.....",
    "..#wwwww##......" "........#....#.." ".#bwwwwwwwwwwb#." "....#.....#....." ".#wwwwww#......." ".###ooooo###...." "....#yyyyyy#....",
    "..#wwwww#w#....." ".......#...#####" ".#bwwwwwwwwwwb#." "....##...##....." ".#wbbbbw#......." ".#YY#####YY#...." "...#yy####yy#...",
    "..#wwwww#ww#...." ".......#....###." ".#bwoooooooowb#." ".....#...#......" ".#wwwwww#......." ".#YYYYYYYYY#...." "...#yy#..#yy#...",
    "..#wwwww#####..." ".####..#.....#.." ".#bwwwwwwwwwwb#." ".....##.##......" ".#wbbb#########." ".#YYYYYYYYY#...." "....##...#yy#...",
    "..#wwwwwwwww#..." "#YYYY#######...." ".#bwoooooooowb#." "......#.#......." ".#wwww#wwwwwww#." ".#YYYY#########." "........#yy#....",
    "..#wwwwwwwww#..." "#YYYYYYYYYY#...." ".#bwwwwwwwwwwb#." ".......#........" ".#wbbb#wbbbbbw#." ".#YYYY#wwwwwww#." ".......#yy#.....",
    "..#wwwwwwwww#..." "#YYYYYYYYYY#...." ".#bbbbbbbbbbbb#." "......#.#......." ".#wwww#wwwwwww#." ".#YYYY#wbbbbbw#." "......#yy#......",
    "..#wwwwwwwww#..." "#YYY###########." ".#bbbbbbbbbbbb#." ".....b...b......" ".#wbbb#wbbbbbw#." ".#YYYY#wwwwwww#." "......#yy#......",
    "..#wwwwwwwww#..." "#YY#yyyyyyyyy#.." ".#bboooooooobb#." "...bbb...bbb...." ".######wwwwwww#." ".#YYYY#wbbbbbw#." "......####......",
    "..#wwwwwwwww#..." "#Y#yyyyyyyyy#..." ".#bbobbooooobb#." "..b...b.b...b..." "......#wbbbbbw#." ".#YYYY#wwwwwww#." "................",
    "..#wwwwwwwww#..." "##yyyyyyyyy#...." ".#bbobbooooobb#." "..b...b.b...b..." "......#wwwwwww#." ".#YYYY#wbbbbbw#." "......####......",
    "..#wwwwwwwww#..." "#yyyyyyyyy#....." ".#bbobbooooobb#." "..b...b.b...b..." "......#wbbbbbw#." ".#YYYY#wwwwwww#." "......#yy#......",
    "..#wwwwwwwww#..." "###########....." ".#bboooooooobb#." "...bbb...bbb...." "......#wwwwwww#." ".######wwwwwww#." "......#yy#......",
    "..###########..." "................" ".##############." "................" "......#########." "......#########." "......####......"
};

// The bitmap above is one XPM picture of 1 + 16 + 15 = 32 strings: the sizes, the colours and the
// pixel rows. The seven literals of a pixel row have no commas between them, so the compiler joins
// them into one string of 7 x 16 = 112 characters. A comma put between two of them would split the
// row and spoil the picture.
const bool registered = [] {
    // The images are 16 wide and 15 high and go to the commands in order, so ID_EDIT_CUT, the
    // fourth command, gets the fourth image. A separator counts as an entry but takes no image:
    // nine entries share seven images. A new button therefore needs its image at the same place in
    // all 15 rows, and the bitmap's width raised from 112 to 128.
    AfxRegisterToolBar(IDR_MAINFRAME, {1, 16, 15, {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE,
        ID_SEPARATOR,
        ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
        ID_SEPARATOR,
        ID_APP_ABOUT,
    }});
    // The bitmap belongs to the toolbar by having the same number. The main frame needs both, and
    // the program does not start when either is absent.
    AfxRegisterBitmap(IDR_MAINFRAME, kToolBarBitmap);
    return true;
}();
// clang-format on

} // namespace
