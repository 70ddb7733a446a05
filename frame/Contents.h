#pragma once

// Opening a contents node: the dispatch of a node number to the window and page that show it, and
// the stepping from the node opened last to the previous or next topic page in tree order. The
// stepping works from the chapter table and the shared CurrentListPosition, so it needs no open
// contents window.

#include <cstdint>

namespace quorinth {

// Opens node listPosition unless showVal is 0, in which case nothing at all changes.
// A topic node shows its chapter's window, stores the page (the node's place under its chapter)
// in TopicPage at the window's slot, makes it CurrentForm and moves it to the frame's top-left
// corner; the page is drawn when the caller calls Proc_1. A quiz node closes the window the
// contents opened last, then shows the quiz at its page and runs its Proc_1. Any other node, and
// a node whose window does not exist, sets blankNode to -1 and only moves CurrentForm to the
// corner. blankNode is never set to 0; CurrentListPosition becomes listPosition.
void Contents(std::int16_t listPosition, std::int16_t& blankNode, std::int16_t showVal);

// A click on a node or a search hit: opens the node and, when it opened a window, brings
// CurrentForm to the front and calls its Proc_1. Returns whether a window opened.
bool OpenContentsNode(std::int16_t node);

// "Search   >": steps on to the next node that opens a window, passing over the root and the
// chapter nodes and wrapping from ChapEnd to ChapStart, then draws it.
void SearchForward();

// "<": steps back to the previous node that opens a window. Passing over a chapter node closes
// the window the contents opened last; stepping below ChapStart comes back to the first topic by
// way of "Search   >".
void SearchBack();

} // namespace quorinth
