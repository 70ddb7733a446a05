#pragma once

// The object the BASIC window adds to its engine under the name "Output", its operations global:
// a program's SHOW lines (and any Show, Clear, Output.Show or Output.Clear it holds) write to the
// window's run pane through it.

#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValue.h"

#include <memory>

namespace quorinth {

class PaneTextBox;

class ProgramClass {
public:
    // The most characters the run pane holds; a Show beyond raises Out of string space.
    static constexpr int MaxRunPaneLength = 4 * 1024 * 1024;

    // The run pane's display line width: a longer line shows broken into lines of this length.
    static constexpr int DisplayLineWidth = 1024;

    // Sets the run pane's display line width, so that output shows in time that grows with its
    // length, however long its lines.
    explicit ProgramClass(PaneTextBox& runPane);

    // Adds CR LF and the message, turned into text as & joins it, to the run pane's text. The
    // lines wait until the next flush, so that a program showing many lines fills the pane in a
    // few large steps.
    void Show(const ScriptValue& message);
    // Empties the run pane.
    void Clear();
    // Puts the lines shown since the last flush into the run pane.
    void flush();

    // The operations Show and Clear as the engine calls them. The object must outlive the
    // engine it is added to.
    std::shared_ptr<ScriptObject> scriptObject();

private:
    PaneTextBox& runPane_;
    QString pending_;
};

} // namespace quorinth
