/*
 * Reads a plural expression into a tree once and evaluates that tree for each count. parse() finds
 * the two header fields, checks the number of forms and lets Reader build the nodes; a mistake in
 * the expression is thrown as invalid_argument and becomes `error` there. formFor() walks the tree
 * and clamps the result to the forms there are. A rule without a tree is English's.
 */
#include "engine/text/PluralRule.h"

#include <cctype>
#include <stdexcept>
#include <vector>

// One operation of the rule, owning its operands in the order written: one for Not, two for
// Binary, condition, then and else for Choice, none for Count and Number.
struct PluralRule::Node {
    enum class Kind { Count, Number, Not, Binary, Choice } kind = Kind::Number;
    std::string op; ///< a binary node's operator
    unsigned long value = 0;
    std::vector<std::unique_ptr<Node>> parts;

    // Arithmetic is unsigned, as n is: n-2 for n = 1 wraps to a huge number, which formFor() turns
    // into the last form. Comparisons give 1 or 0, so n%10==1 && n%100!=11 is 1 for 21 and 0 for
    // 11.
    unsigned long evaluate(unsigned long n) const {
        switch (kind) {
        case Kind::Count: return n;
        case Kind::Number: return value;
        case Kind::Not: return !parts[0]->evaluate(n);
        case Kind::Choice: return parts[0]->evaluate(n) ? parts[1]->evaluate(n) : parts[2]->evaluate(n);
        case Kind::Binary: break;
        }
        const unsigned long a = parts[0]->evaluate(n);
        if (op == "&&") return a && parts[1]->evaluate(n);
        if (op == "||") return a || parts[1]->evaluate(n);
        const unsigned long b = parts[1]->evaluate(n);
        if (op == "*") return a * b;
        if (op == "/") return b ? a / b : 0; // a catalogue's slip must not stop the game
        if (op == "%") return b ? a % b : 0;
        if (op == "+") return a + b;
        if (op == "-") return a - b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        if (op == "==") return a == b;
        // Of the operators in binary()'s table only != is left here; a new one needs its own line
        // above.
        return a != b;
    }
};

namespace {

using Node = std::unique_ptr<PluralRule::Node>;

/// A recursive-descent reader of the expression, from the loosest operator to the tightest.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Node expression() {
        Node condition = binary(0);
        if (!take("?")) return condition;
        Node choice = make(PluralRuleKind::Choice);
        choice->parts.push_back(std::move(condition));
        choice->parts.push_back(expression());
        if (!take(":")) fail("a ':' is missing");
        // Reading a whole expression here groups choices to the right: n==1 ? 0 : n==2 ? 1 : 2
        // becomes n==1 ? 0 : (n==2 ? 1 : 2).
        choice->parts.push_back(expression());
        return choice;
    }

    void end() {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] != ';') fail("unexpected '" + std::string(1, text_[at_]) + "'");
    }

private:
    using PluralRuleKind = PluralRule::Node::Kind;

    static Node make(PluralRuleKind kind) {
        auto node = std::make_unique<PluralRule::Node>();
        node->kind = kind;
        return node;
    }

    // Reads the operators of one level, loosest at 0. Operands come from the next level, and past
    // the last one from unary(), so 1+n*2 keeps n*2 together.
    Node binary(std::size_t level) {
        static const std::vector<std::vector<const char*>> kLevels{
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == kLevels.size()) return unary();
        Node left = binary(level + 1);
        for (;;) {
            const char* found = nullptr;
            for (const char* op : kLevels[level])
                if (take(op)) {
                    found = op;
                    break;
                }
            if (!found) return left;
            Node node = make(PluralRuleKind::Binary);
            node->op = found;
            node->parts.push_back(std::move(left));
            node->parts.push_back(binary(level + 1));
            // What has been read so far becomes the left operand, so n-2-1 is (n-2)-1.
            left = std::move(node);
        }
    }

    Node unary() {
        if (take("!")) {
            Node node = make(PluralRuleKind::Not);
            node->parts.push_back(unary());
            return node;
        }
        if (take("(")) {
            // Each bracket starts the descent over, so this bounds the stack that brackets can
            // use: 64 deep is read, the 65th fails.
            if (++depth_ > 64) fail("brackets nested too deep");
            Node inside = expression();
            --depth_;
            if (!take(")")) fail("a ')' is missing");
            return inside;
        }
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            return make(PluralRuleKind::Count);
        }
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            Node number = make(PluralRuleKind::Number);
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                // Tested before the next digit goes in, so the largest number read is 10000009,
                // which fits an unsigned long of 32 bits.
                if (number->value > 1000000) fail("a number too large");
                number->value = number->value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
            }
            return number;
        }
        fail(at_ < text_.size() ? "unexpected '" + std::string(1, text_[at_]) + "'" : "the rule ends early");
    }

    /// Takes `op` if it comes next; "<" is not taken from "<=", nor "!" from "!=".
    bool take(std::string_view op) {
        skipBlanks();
        // `at_` never passes the end of the text, which substr() needs in order not to throw.
        if (text_.substr(at_, op.size()) != op) return false;
        const char after = at_ + op.size() < text_.size() ? text_[at_ + op.size()] : '\0';
        if ((op == "<" || op == ">" || op == "!") && after == '=') return false;
        at_ += op.size();
        return true;
    }

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }

    [[noreturn]] static void fail(const std::string& what) { throw std::invalid_argument(what); }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

/// The value after `name=` in the header's value, up to the next ';'.
std::optional<std::string_view> field(std::string_view forms, std::string_view name) {
    // "plural" also occurs inside "nplurals", where an 's' follows instead of '=', so the search
    // goes on. The view returned runs to the end of `forms`: the digit loop in parse() stops at
    // the first non-digit, and Reader::end() accepts the ';'.
    for (std::size_t at = forms.find(name); at != std::string_view::npos; at = forms.find(name, at + 1)) {
        std::size_t after = at + name.size();
        while (after < forms.size() && forms[after] == ' ')
            ++after;
        if (after < forms.size() && forms[after] == '=') return forms.substr(after + 1);
    }
    return std::nullopt;
}

} // namespace

PluralRule::PluralRule() = default;

// Defined here, where Node is complete, because unique_ptr must be able to delete it.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::parse(std::string_view forms, std::string& error) {
    const auto count = field(forms, "nplurals"), rule = field(forms, "plural");
    if (!count || !rule) {
        error = "the plural forms need nplurals= and plural=";
        return std::nullopt;
    }
    PluralRule result;
    std::size_t digits = 0;
    result.count_ = 0;
    // Stopping once the count reaches 100 keeps a long run of digits from overflowing; "1000" ends
    // at 100 and is refused below.
    while (digits < count->size() && std::isdigit(static_cast<unsigned char>((*count)[digits])) && result.count_ < 100)
        result.count_ = result.count_ * 10 + ((*count)[digits++] - '0');
    if (digits == 0 || result.count_ < 1 || result.count_ > 6) {
        error = "nplurals must be a number from 1 to 6";
        return std::nullopt;
    }
    try {
        Reader reader(*rule);
        result.root_ = reader.expression();
        reader.end();
    } catch (const std::invalid_argument& bad) {
        error = std::string("the plural rule does not read: ") + bad.what();
        return std::nullopt;
    }
    return result;
}

int PluralRule::formFor(unsigned long n) const {
    const unsigned long form = root_ ? root_->evaluate(n) : (n != 1); // no rule read: English's
    // Compared before narrowing to int, so a huge value cannot turn negative. With three forms, a
    // result of 5 gives 2.
    return form < static_cast<unsigned long>(count_) ? static_cast<int>(form) : count_ - 1;
}
