/*
 * Builds a sentence from parts appended in order, each a function called when build runs. Numbers
 * bound by reference therefore print with their values at that moment. Number parts are turned
 * into words by CountInWords or MoneyInWords and converted from cp1254. printIn makes a label's
 * print handler call build.
 */
#include "forms/framework/sentence.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"

namespace vesk::forms {

SentenceInWords &SentenceInWords::text(const QString &fixed)
{
    m_parts.push_back([fixed] { return fixed; });
    return *this;
}

SentenceInWords &SentenceInWords::text(Text read)
{
    m_parts.push_back(std::move(read));
    return *this;
}

SentenceInWords &SentenceInWords::count(const double &accumulator)
{
    // Only the address is kept, so the accumulator must outlive the sentence.
    const double *source = &accumulator;
    return count([source] { return *source; });
}

SentenceInWords &SentenceInWords::count(Number value)
{
    m_parts.push_back([value = std::move(value)] { return FromCp1254(CountInWords(value())); });
    return *this;
}

SentenceInWords &SentenceInWords::money(const double &accumulator)
{
    const double *source = &accumulator;
    return money([source] { return *source; });
}

SentenceInWords &SentenceInWords::money(Number value)
{
    m_parts.push_back([value = std::move(value)] { return FromCp1254(MoneyInWords(value())); });
    return *this;
}

SentenceInWords &SentenceInWords::continuation(std::function<bool()> continues, const QString &words)
{
    // Yields the words whenever continues returns true at build time, and an empty string
    // otherwise.
    m_parts.push_back([continues = std::move(continues), words] { return continues() ? words : QString(); });
    return *this;
}

QString SentenceInWords::build() const
{
    QString sentence;
    for (const Text &part : m_parts)
        sentence += part();
    return sentence;
}

void SentenceInWords::printIn(engine::Label &label) const
{
    if (label.caption.isEmpty())
        label.caption = QStringLiteral("0");
    // Captures this, so the sentence must outlive the label's print handler.
    label.onPrint = [this](QString &value) { value = build(); };
}

QString SentenceInWords::ContinuationWords()
{
    return QStringLiteral(" devamı sonraki sayfadadır.");
}

} // namespace vesk::forms
