#pragma once

#include "engine/report.h"

#include <QString>
#include <functional>
#include <vector>

namespace vesk::forms {

// A closing sentence with numbers in words, built each time its label prints (at the end of every
// page for a page-level label, so it speaks of what was printed up to there). Parts are joined in
// the order given:
//   text     a fixed text, or one read when the sentence is built (a caption, a fixed field)
//   count    a count or quantity in words, without currency words ("üç", "oniki virgül elli")
//   money    an amount in words with "lira, " and, for a non-zero kuruş, the kuruş and "kuruş "
//   continuation  " devamı sonraki sayfadadır." (or other words) while the page continues
// Numbers given as an accumulator are read by reference when the sentence is built.
class SentenceInWords
{
public:
    using Number = std::function<double()>;
    using Text = std::function<QString()>;

    SentenceInWords &text(const QString &fixed);
    SentenceInWords &text(Text read);
    SentenceInWords &count(const double &accumulator);
    SentenceInWords &count(Number value);
    SentenceInWords &money(const double &accumulator);
    SentenceInWords &money(Number value);
    SentenceInWords &continuation(std::function<bool()> continues,
                                  const QString &words = ContinuationWords());
    // A temporary would be gone when the sentence is built.
    SentenceInWords &count(const double &&) = delete;
    SentenceInWords &money(const double &&) = delete;

    QString build() const;

    // The label prints the sentence: its OnPrint builds it; a label without a caption gets the
    // placeholder "0" (clear the caption to keep the sentence off the page).
    void printIn(engine::Label &label) const;

    static QString ContinuationWords(); // " devamı sonraki sayfadadır."

private:
    std::vector<Text> m_parts;
};

} // namespace vesk::forms
