// Which plural form a count takes, as a message catalogue's header writes it: "nplurals=3;
// plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);". The rule is
// the C expression of that header (n, integers, ! * / % + - < > <= >= == != && || ?: and brackets),
// read once and worked out for each count.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PluralRule {
public:
    /// English's rule: one form for 1, another for every other count.
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    /// The rule of a header's "Plural-Forms:" value; nothing (with `error` set) when it does not read.
    static std::optional<PluralRule> parse(std::string_view forms, std::string& error);

    int count() const { return count_; }
    /// The form for `n`, from 0 to count() - 1 (a rule that points past the forms gives the last).
    int formFor(unsigned long n) const;

    /// A part of the rule as read (defined in the .cpp).
    struct Node;

private:
    int count_ = 2;
    std::unique_ptr<Node> root_;
};
