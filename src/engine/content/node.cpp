/*
 * Turns YAML text into a tree of Node values and reads typed values back out of it. ParseYamlFile
 * reads the bytes and hands them to ParseYaml, which lets yaml-cpp parse them and has Convert copy
 * the result, depth first, into nodes that no longer depend on the library. The nodes of one
 * document share a single file name string and keep their own line, which is how the accessors can
 * throw a ContentError that says where the bad value stands.
 */
#include "engine/content/node.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace engine {

ContentError::ContentError(const Node& where, const std::string& message)
    : std::runtime_error(where.Where() + ": " + message) {}

const std::string& Node::Scalar() const {
    if (kind_ != Kind::Scalar) throw ContentError(*this, "expected a single value");
    return scalar_;
}

const Node* Node::Find(std::string_view key) const {
    if (kind_ != Kind::Map) return nullptr;
    for (const auto& [k, v] : map_)
        if (k == key) return &v;
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    if (kind_ != Kind::Map) throw ContentError(*this, "expected a map with '" + std::string(key) + "'");
    if (const Node* n = Find(key)) return *n;
    throw ContentError(*this, "missing '" + std::string(key) + "'");
}

bool Node::AsBool() const {
    const std::string& s = Scalar();
    if (s == "true" || s == "True" || s == "yes" || s == "1" || s == "on") return true;
    if (s == "false" || s == "False" || s == "no" || s == "0" || s == "off") return false;
    throw ContentError(*this, "expected true or false, not '" + s + "'");
}

long long Node::AsInt() const {
    const std::string& s = Scalar();
    long long v = 0;
    // Unlike strtoll, from_chars skips no leading blanks and takes no plus sign, so ' 5' and '+5'
    // fail. '12px' parses as 12 but leaves end at the 'p', which the check below rejects; a value
    // too large for long long comes back as an error in ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        throw ContentError(*this, "expected a whole number, not '" + s + "'");
    return v;
}

double Node::AsDouble() const {
    const std::string& s = Scalar();
    char* end = nullptr;
    // strtod reports a range error through errno and does not reset it on success, so a leftover
    // ERANGE from earlier code would reject a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // An empty string needs its own test: strtod then leaves end at the start, which is also the
    // start plus a size of 0. '1e999' is caught by ERANGE.
    if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE)
        throw ContentError(*this, "expected a number, not '" + s + "'");
    return v;
}

const std::string& Node::File() const {
    static const std::string none = "<content>";
    return file_ ? *file_ : none;
}

std::string Node::Where() const { return File() + ":" + std::to_string(line_); }

Node Node::MakeNull(std::shared_ptr<const std::string> file, int line) {
    Node n;
    n.file_ = std::move(file);
    n.line_ = line;
    return n;
}
Node Node::MakeScalar(std::string text, std::shared_ptr<const std::string> file, int line) {
    Node n = MakeNull(std::move(file), line);
    n.kind_ = Kind::Scalar;
    n.scalar_ = std::move(text);
    return n;
}
Node Node::MakeSequence(std::shared_ptr<const std::string> file, int line) {
    Node n = MakeNull(std::move(file), line);
    n.kind_ = Kind::Sequence;
    return n;
}
Node Node::MakeMap(std::shared_ptr<const std::string> file, int line) {
    Node n = MakeNull(std::move(file), line);
    n.kind_ = Kind::Map;
    return n;
}

namespace {
Node Convert(const YAML::Node& y, const std::shared_ptr<const std::string>& file) {
    // yaml-cpp counts lines from 0, the messages from 1.
    int line = y.Mark().line + 1;
    switch (y.Type()) {
    case YAML::NodeType::Scalar:
        return Node::MakeScalar(y.Scalar(), file, line);
    case YAML::NodeType::Sequence: {
        Node n = Node::MakeSequence(file, line);
        for (const auto& item : y)
            n.Append(Convert(item, file));
        return n;
    }
    case YAML::NodeType::Map: {
        Node n = Node::MakeMap(file, line);
        for (const auto& kv : y) {
            std::string key = kv.first.Scalar();
            // Insert appends without looking and Find returns the first match, so without this
            // check a second value would be kept but never found.
            if (n.Find(key))
                throw ContentError(*file + ":" + std::to_string(kv.first.Mark().line + 1) + ": '" + key +
                                   "' appears twice");
            n.Insert(key, Convert(kv.second, file));
        }
        return n;
    }
    default:
        return Node::MakeNull(file, line);
    }
}
} // namespace

Node ParseYaml(std::string_view text, const std::string& fileName) {
    auto file = std::make_shared<const std::string>(fileName);
    try {
        return Convert(YAML::Load(std::string(text)), file);
    } catch (const YAML::Exception& e) {
        throw ContentError(fileName + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
}

Node ParseYamlFile(const std::string& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(displayName + ":0: cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseYaml(ss.str(), displayName);
}

} // namespace engine
