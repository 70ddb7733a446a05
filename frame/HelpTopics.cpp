/*
 * Supplies the text of the help notes. HelpTopic maps a help index to a page made of a heading and
 * its paragraphs, and Acknowledgement gives the thanks page. Each page is built afresh on every
 * call from string literals. Special signs are inserted from character codes, and the disclaimer
 * takes the maker's contact lines from MakerContactLines. Indices 2 to 8 and 11 to 13 have pages;
 * any other index gives no page.
 */
#include "frame/HelpTopics.h"

#include "frame/Copy_right.h"
#include "toolkit/SharedState.h"

namespace quorinth {

namespace {

// Inserted into the text as characters, rather than written inside the literals.
const QChar MicroSign(0xB5);
const QChar MultiplicationSign(0xD7);

NotesPage selectingTopics() {
    return {"SELECTING TOPICS",
            {"Use main dropdown menus or the Contents Window.",
             "This can be activated from the main menu under the Window item."}};
}

NotesPage openWindowList() {
    return {"OPEN WINDOW LIST",
            {"A list of open Windows is maintained at the bottom of the 'Window' main menu "
             "selection.",
             "Thereby making your return to a previous open topic quick and easy, especially "
             "where its been obscured or hidden by another Window."}};
}

// Joining a literal to a QString yields a QString, so each paragraph that needs a sign is built
// with + from QString(sign).
NotesPage changingValues() {
    return {"CHANGING VALUES",
            {"Begin with those supplied as default values. As would happen in a real situation, "
             "strange effects can occur if good circuit design practice is not observed. To make "
             "calculations easy to understand, final results have been formatted using SI units, " +
                 QString(MicroSign) + "F, kOhms, MHz, etc.",
             "When inputting circuit parameters, zero values are not usually accepted i.e. 0V "
             "will be adjusted to 1V and 0 Ohms will be replaced with 1 Ohm. "
             "If the denominator in a fractional calculation becomes zero, the result can cause "
             "an overflow error, as happens with any electronic calculator, except in software "
             "it can also produce graphical errors. The software will however, accept decimal "
             "values less than one, therefore if you require a zero input, then give it a very "
             "low value i.e. 0.0001. For all practical purposes this will still return your "
             "answer to a high degree of accuracy.",
             "Wherever possible the same values are used for the individual topics. This enables "
             "you to see the effect of the same resistor; capacitor or inductor values for "
             "example, in all related situations. "
             "If you find yourself in difficulty, close the selected topic by clicking on the "
             "CLOSE button of the open Window and re-select from the menu. This will reload "
             "using the default values.",
             "Any additional information (if available) will be brought to your attention "
             "automatically when the mouse pointer is moved over a picture area."}};
}

// The second paragraph works an example: 1.5 V across 4.7 kOhms is 1.5 / 4700 ≈ 0.00032 A, about
// 0.32 mA, which rounds to 0.00 A at two decimal places.
NotesPage outputResults() {
    return {"OUTPUT RESULTS",
            {"One of the major enhancements in this latest release of software is wherever "
             "possible, results of calculations are rounded to two decimal places. This would at "
             "first appear to be straightforward, but unfortunately is one of the major "
             "difficulties in computing and electronics calculations.  The problem is caused by "
             "rounding to two decimal places which are sub multiples of a hundred and "
             "electronics uses sub multiples of a thousand i.e. " +
                 QString(MicroSign) + "A and mA.",
             "Try it with a scientific calculator fixed to two decimal places: 1.5 V across "
             "4.7 kOhms gives a current of 0.00 A, although the true value is about 0.32 mA. "
             "For this reason our software chooses the number format of each result "
             "automatically, so that small values keep their significant digits.",
             "It is for this reason, many software packages, especially those involving circuit "
             "simulation stick with presenting values in scientific (exponent number) format. We "
             "avoid this if at all possible or at least give both, as unless you have "
             "considerable experience with this format, answers can be difficult to interpret."}};
}

// A single paragraph on the results format button.
NotesPage toolboxCalculations() {
    return {"TOOLBOX CALCULATION RESULTS",
            {"Select output in SI units or up to fifteen decimal places with small button at the "
             "top right of the results box."}};
}

// A single paragraph on clearing the windows by clicking the picture area.
NotesPage closingWindows() {
    return {"CLOSING WINDOWS",
            {"Click over the PICTURE AREA to clear the calculations, graph and theory Windows."}};
}

// Four paragraphs: printing, resetting the printer defaults, copying to the clipboard for pasting
// elsewhere, and customising handouts.
NotesPage printing() {
    return {"PRINTING",
            {"Select the Printing toolbar button. Graphics and text for a selected topic appear "
             "into one single document using your default printer driver settings.",
             "If your printed page is not set out correctly, you should clear any existing "
             "documents and reset the defaults by turning off your computer, restarting is not "
             "enough.",
             "Recommended method of obtaining a hard copy is to choose the 'Copy to Clipboard' "
             "button on the toolbar and the current open window, graphics, text, graphs or "
             "calculations can be pasted into any Windows document i.e. Microsoft Word or "
             "PowerPoint (select Edit Paste Special and select the Picture type).",
             "This enables printed pages to be customised with additional text, questions etc, "
             "for student handouts and presentations."}};
}

// The multiplication sign joins the two screen dimensions in the first paragraph.
NotesPage displaySettings() {
    return {"DISPLAY SETTINGS",
            {"For best screen presentation your Windows Display Settings should be set to 1024 " +
                 QString(MultiplicationSign) + " 768 or greater.",
             "Select the highest colour palette available i.e. High Colour (16 bit) to ensure the "
             "high quality picture images are displayed correctly. These can be changed from "
             "within the Windows Control Panel display settings.",
             "For correct positioning if graphics the Computer's theme should be set to 'Windows "
             "Classic style'."}};
}

NotesPage overseasUsers() {
    return {"OVERSEAS USERS",
            {"In the very unlikely event that values are not presented correctly please check the "
             "keyboard and/or regional settings in the Windows Control Panel.",
             "Set these to English (British) or English (American)."}};
}

// The contact lines, then the disclaimer after a paragraph break.
NotesPage disclaimer() {
    // The contact lines come from the same function the about box uses, so the two always show the
    // same lines.
    return {"DISCLAIMER",
            {MakerContactLines() + ParagraphBreak +
             "Programs are supplied on the understanding that dalvoke limited does not accept "
             "any responsibility or liability for errors or omissions or users applications of "
             "the program content. "}};
}

} // namespace

// Indices 1, 9 and 10 fall to the default like any other unlisted index, so callers must check the
// optional before using it.
std::optional<NotesPage> HelpTopic(int index) {
    switch (index) {
    case 2:
        return selectingTopics();
    case 3:
        return openWindowList();
    case 4:
        return changingValues();
    case 5:
        return outputResults();
    case 6:
        return toolboxCalculations();
    case 7:
        return closingWindows();
    case 8:
        return printing();
    case 11:
        return displaySettings();
    case 12:
        return overseasUsers();
    case 13:
        return disclaimer();
    default:
        return std::nullopt;
    }
}

// Not reachable through HelpTopic; it always returns the same two paragraphs, the thanks and the
// signature.
NotesPage Acknowledgement() {
    return {"Acknowledgement.",
            {"Our thanks go to the teachers and students who tried the program, for their help and "
             "guidance in developing this software.",
             "The dalvoke team"}};
}

} // namespace quorinth
