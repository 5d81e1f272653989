#include "host/scene/object_path.hpp"

namespace host {

std::string ObjectPathProblem(std::string_view path) {
    if (path.empty()) {
        return "an object path is empty";
    }
    if (path.front() == '/') {
        return "an object path starts with a name, not with '/'";
    }
    if (path.back() == '/') {
        return "an object path ends with a name, not with '/'";
    }
    if (path.find("//") != std::string_view::npos) {
        return "an object path has a name between each two '/'";
    }
    return {};
}

std::string Shortened(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    // Both ends stay: the start says where, the end says which item.
    const std::size_t head = (limit - 3) / 2;
    const std::size_t tail = limit - 3 - head;
    std::string cut(text.substr(0, head));
    cut.append("...");
    cut.append(text.substr(text.size() - tail));
    return cut;
}

std::string Quoted(std::string_view text, std::size_t limit) {
    std::string quoted(1, '"');
    quoted.append(Shortened(text, limit < 5 ? 3 : limit - 2));
    quoted.push_back('"');
    return quoted;
}

std::string NameList(const std::vector<std::string>& names, std::size_t limit) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && list.size() + names[i].size() > limit) {
            list += " and " + std::to_string(names.size() - i) + " more";
            break;
        }
        list += (i == 0 ? "" : ", ") + Shortened(names[i], 40);
    }
    return list;
}

}  // namespace host
