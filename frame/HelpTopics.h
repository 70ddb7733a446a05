#pragma once

// The texts the frame shows in the notes window: the help topics of its "Additional Information"
// menu and the acknowledgement.

#include <QString>
#include <array>
#include <optional>

namespace quorinth {

struct NotesPage {
    QString caption;
    std::array<QString, 4> paragraphs; // NotesText 1 to 4
};

// The help topic of item index of the "Additional Information" menu; none for an index that has
// no topic.
std::optional<NotesPage> HelpTopic(int index);

// The acknowledgement: the thanks, then the name that signs them.
NotesPage Acknowledgement();

} // namespace quorinth
