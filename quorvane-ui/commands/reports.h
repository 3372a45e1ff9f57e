// The size reports as the document commands word them.
#pragma once

#include <string>

namespace quorvane {

struct App;

struct ReportWording {
  std::string sentence;  // Or why the sound could not be rendered.
  std::string closing;   // What `doc.report` adds, from its line feed on.
};

// Of the workspace showing, whose document has been settled.
ReportWording word_size_report(App& app);

}  // namespace quorvane
