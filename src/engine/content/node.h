#pragma once
/// A parsed content document: scalars, sequences and maps, each remembering its file and line, so that
/// every content error can name where it is.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Node;

/// A broken content file; the message starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
    ContentError(const Node& where, const std::string& message);
};

class Node {
public:
    enum class Kind { Null, Scalar, Sequence, Map };

    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return kind_ == Kind::Scalar; }
    [[nodiscard]] bool IsSequence() const { return kind_ == Kind::Sequence; }
    [[nodiscard]] bool IsMap() const { return kind_ == Kind::Map; }

    /// The text of a scalar; an error for anything else.
    [[nodiscard]] const std::string& Scalar() const;
    [[nodiscard]] std::size_t Size() const { return kind_ == Kind::Map ? map_.size() : items_.size(); }
    [[nodiscard]] const Node& operator[](std::size_t i) const { return items_.at(i); }
    [[nodiscard]] const std::vector<Node>& Items() const { return items_; }
    [[nodiscard]] const std::vector<std::pair<std::string, Node>>& Entries() const { return map_; }
    /// The value under key, or nullptr.
    [[nodiscard]] const Node* Find(std::string_view key) const;
    /// The value under key; an error naming the key when missing.
    [[nodiscard]] const Node& At(std::string_view key) const;

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] long long AsInt() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] const std::string& AsString() const { return Scalar(); }

    [[nodiscard]] const std::string& File() const;
    [[nodiscard]] int Line() const { return line_; }
    /// "file:line"
    [[nodiscard]] std::string Where() const;

    // Building (the parser's and the tests' route).
    static Node MakeNull(std::shared_ptr<const std::string> file, int line);
    static Node MakeScalar(std::string text, std::shared_ptr<const std::string> file, int line);
    static Node MakeSequence(std::shared_ptr<const std::string> file, int line);
    static Node MakeMap(std::shared_ptr<const std::string> file, int line);
    void Append(Node n) { items_.push_back(std::move(n)); }
    void Insert(std::string key, Node n) { map_.emplace_back(std::move(key), std::move(n)); }

private:
    Kind kind_ = Kind::Null;
    std::string scalar_;
    std::vector<Node> items_;
    std::vector<std::pair<std::string, Node>> map_;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
};

/// Parses YAML; a syntax error or a repeated key is a ContentError naming the file and line.
Node ParseYaml(std::string_view text, const std::string& fileName);
Node ParseYamlFile(const std::string& path, const std::string& displayName);

} // namespace engine
