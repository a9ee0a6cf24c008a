// The grade book's resources: the menu and accelerator table MARKOLET and the program's icon,
// a ruled class sheet with a red tick.
#include "win16.h"

namespace {

const resources::Registration Resources{
    resources::Menu{"MARKOLET",
                    {
                        resources::Popup("&File",
                                         {
                                             resources::Item("&New", 1),
                                             resources::Item("&Open...", 2),
                                             resources::Item("&Save", 3),
                                             resources::Item("&Save &As...", 4),
                                             resources::Separator(),
                                             resources::Item("&Print...", 5),
                                             resources::Separator(),
                                             resources::Item("E&xit", 7),
                                         }),
                        resources::Popup("&Options",
                                         {
                                             resources::Item("&Categories ...", 13),
                                             resources::Item("&Min %...", 22),
                                             resources::Item("&Task Weight\tCtrl+W", 14),
                                         }),
                        resources::Popup("&Help",
                                         {
                                             resources::Item("&Contents", 6),
                                             resources::Item("&Search for Help on...", 8),
                                             resources::Item("&How to Use Help", 9),
                                             resources::Separator(),
                                             resources::Item("&About Markolet...", 30),
                                         }),
                    }},
    // Character accelerators: Ctrl+W arrives as character 23, Ctrl+T as 20. Ctrl+W leaves the
    // menu bar unhighlighted.
    resources::Accelerators{"MARKOLET", {{23, 14, FNOINVERT}, {20, 15}}},
    resources::Icon{"MARKOLET",
                    {{'k', RGB(0, 0, 0)},
                     {'w', RGB(255, 255, 255)},
                     {'g', RGB(128, 128, 128)},
                     {'b', RGB(0, 0, 255)},
                     {'y', RGB(255, 255, 128)},
                     {'r', RGB(255, 0, 0)}},
                    {
                 "                                ",
                 "                                ",
                 "     kkkkkkkkkkkkkkkkkkkkkkk    ",
                 "     kyyyyybyyyyybyyyybyyyykg   ",
                 "   kkkyyyyybyyyyybyyyybyyyykg   ",
                 "   kkkyyyyybyyyyybyyyybyyyykg   ",
                 "     kyyyyybyyyyybyyyybyyyykg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "   kkkbbbbbbbbbbbbbbbbbbbrrkg   ",
                 "     kwwwwwbwwwwwbwwwwbwrrrkg   ",
                 "     kwwwwwbwwwwwbwwwwbrrrwkg   ",
                 "     kwwwwwbwwwwwbwwwwrrrwwkg   ",
                 "   kkkbbbbbbbbbbbbbbbrrrbbbkg   ",
                 "   kkkwwwwwbwwrrwbwwrrrwwwwkg   ",
                 "     kwwwwwbwwrrrbwrrrbwwwwkg   ",
                 "     kwwwwwbwwwrrrrrrwbwwwwkg   ",
                 "     kbbbbbbbbbbrrrrbbbbbbbkg   ",
                 "   kkkwwwwwbwwwwwrrwwwbwwwwkg   ",
                 "   kkkwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kbbbbbbbbbbbbbbbbbbbbbkg   ",
                 "     kwwwwwbwwwwwbwwwwbwwwwkg   ",
                 "     kkkkkkkkkkkkkkkkkkkkkkkg   ",
                 "      ggggggggggggggggggggggg   ",
                 "                                ",
                    }},
};

}  // namespace
