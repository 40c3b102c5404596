// The four daily series of reminder messages. Entry j of a series' three lists belongs
// together: message j is always sent under ids[j] with titles[j] and notifications[j] (the
// body). The texts are the player's own, kept byte for byte, invisible marks and joiners too.
#pragma once

#include <string>
#include <vector>

namespace sw {

class Morning {
  public:
    static const std::vector<int> ids;
    static const std::vector<std::string> titles;
    static const std::vector<std::string> notifications;
};

class Lunch {
  public:
    static const std::vector<int> ids;
    static const std::vector<std::string> titles;
    static const std::vector<std::string> notifications;
};

class Dinner {
  public:
    static const std::vector<int> ids;
    static const std::vector<std::string> titles;
    static const std::vector<std::string> notifications;
};

class Generic1 {
  public:
    static const std::vector<int> ids;
    static const std::vector<std::string> titles;
    static const std::vector<std::string> notifications;
};

}  // namespace sw
