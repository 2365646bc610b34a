#pragma once

#include <QString>
#include <stdexcept>

namespace vesk {

// One exception type per kind of failure; each is caught where a message can be shown.
class VeskError : public std::runtime_error
{
public:
    explicit VeskError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A text that should have been a number (or a date) is not one; the message names the text.
class ConversionError : public VeskError
{
public:
    using VeskError::VeskError;
};

// A request to a server failed (no connection, error status, time-out, corrupt body).
class TransportError : public VeskError
{
public:
    using VeskError::VeskError;
};

// A file or a compressed body is not what it claims to be (layout, prepared report, deflate data).
class FileFormatError : public VeskError
{
public:
    using VeskError::VeskError;
};

} // namespace vesk
