#pragma once

class QWidget;

namespace vesk::engine {
class Report;
}

namespace vesk::report {

// Shows a report modally and returns when its window closes: the preview window where it is
// built in, otherwise a plain page viewer.
void ShowReport(engine::Report &report, QWidget *parent);

} // namespace vesk::report
