#pragma once

#include "platform/userinterface.h"

#include <QList>
#include <deque>
#include <functional>

namespace vesk {

// Records every message and question, answers from scripts. Installs itself for its lifetime.
class ScriptedUserInterface : public UserInterface
{
public:
    ScriptedUserInterface();
    ~ScriptedUserInterface() override;

    Button message(const Message &message, QWidget *parent = nullptr) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &initial,
                                   QWidget *parent = nullptr) override;
    std::optional<FileAnswer> saveFile(const FileRequest &request, QWidget *parent = nullptr) override;
    std::optional<FileAnswer> openFile(const FileRequest &request, QWidget *parent = nullptr) override;

    // Answers, used in order; when a queue is empty: Ok/first button, cancel, cancel.
    std::deque<Button> buttonAnswers;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<FileAnswer>> fileAnswers;
    // Called for each message after it is recorded (e.g. to close a window from a test).
    std::function<void(const Message &)> onMessage;

    QList<Message> messages;
    struct Question
    {
        QString caption, prompt, initial;
    };
    QList<Question> questions;
    QList<FileRequest> fileRequests;

    QStringList messageTexts() const;

private:
    UserInterface *m_previous = nullptr;
};

} // namespace vesk
