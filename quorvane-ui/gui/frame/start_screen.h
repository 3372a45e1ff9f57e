// The page that shows at start and after File > Examples.
#pragma once

namespace quorvane {

struct App;
class Host;

class StartScreen {
 public:
  void draw(App& app, Host& host);
};

}  // namespace quorvane
