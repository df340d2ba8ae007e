// SPDX-License-Identifier: GPL-2.0-or-later
// The check for missing credentials, with a user who answers its window.
#include "repo/RepoAuthChecker.h"

#include "BoxAnswer.h"
#include "ConfRoot.h"
#include "FormUser.h"
#include "repo/RepoAuthDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{

/// Answers each question of the window as it comes, in order; further ones by Quit, and they are counted.
class Answerer : public QObject
{
public:
    struct Answer
    {
        QString name;
        QString password;
        QString button; ///< or "Escape"
    };

    explicit Answerer(QList<Answer> const& given)
        : answers(given)
    {
        connect(&timer, &QTimer::timeout, this, &Answerer::look);
        timer.start(5);
    }

    QStringList asked; ///< identifiers
    QStringList shown; ///< all texts of the window before each answer
    QWidget* window = nullptr;
    bool cursorStood = false; ///< whether the busy cursor stood during a question

private:
    void look()
    {
        auto* const dialog = qobject_cast<RepoAuth::Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        FormUser const user(dialog);
        if (!user.button(QStringLiteral("OK"))->isEnabled()) {
            return;
        }
        window = dialog;
        cursorStood = cursorStood || QApplication::overrideCursor();
        asked += user.labels().value(user.labels().indexOf(QStringLiteral("Identifier")) - 1);
        Answer const answer =
            answers.isEmpty() ? Answer{{}, {}, QStringLiteral("Quit")} : answers.takeFirst();
        QList<QLineEdit*> const edits = dialog->findChildren<QLineEdit*>();
        QTest::keyClicks(edits.at(0), answer.name);
        QTest::keyClicks(edits.at(1), answer.password);
        shown += user.labels().join(u' ') + u' ' + edits.at(1)->displayText();
        if (answer.button == QLatin1String("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(user.button(answer.button), Qt::LeftButton);
        }
    }

    QList<Answer> answers;
    QTimer timer;
};

QByteArray section(QByteArray const& id, QByteArray const& options)
{
    return '[' + id + "]\n" + options + '\n';
}

QByteArray blank(QByteArray const& host, QByteArray const& keys = "u=&p=")
{
    return "baseurl=http://" + host + "/buffet?" + keys + "&path=os";
}

QString url(QString const& credentials, QString const& host = QStringLiteral("host"))
{
    return QStringLiteral("http://%1/buffet?%2&path=os").arg(host, credentials);
}

QString const ok = QStringLiteral("OK");
QString const me = QStringLiteral("me");
QString const pw = QStringLiteral("p&w");

} // namespace

class tst_repoauth : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConfRoot> root;
    std::unique_ptr<Answerer> answerer;
    std::unique_ptr<RepoAuth::Checker> checker;

    void check(QByteArray const& repositories, QList<Answerer::Answer> const& answers)
    {
        root->write("/etc/yum.conf", "[main]\n");
        root->write("/etc/yum.repos.d/some.repo", repositories);
        answerer = std::make_unique<Answerer>(answers);
        checker = std::make_unique<RepoAuth::Checker>(nullptr, &root->conf);
    }

    QString baseurl(int row) const { return root->conf.repos.value(row).baseurl; }

    QByteArray file() const
    {
        QFile written(QFile::decodeName(root->onDisk("/etc/yum.repos.d/some.repo")));
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() { root = std::make_unique<ConfRoot>(); }

    void cleanup()
    {
        checker.reset();
        answerer.reset();
        root.reset();
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
        }
    }

    void nothingIsAskedWithoutBlankCredentials()
    {
        QByteArray const text = section("plain", "baseurl=http://host/") +
                                section("named", blank("host", "u=me&p=")) +
                                section("keyed", blank("host", "u=&p=pw"));
        check(text, {});

        QVERIFY(answerer->asked.isEmpty());
        QVERIFY(!checker->quitRequested && !checker->credentialsChanged);
        QCOMPARE(file(), text);
    }

    void anAnswerIsWrittenAndNeverShown()
    {
        check(section("a", blank("host")), {{me, pw, ok}});

        QCOMPARE(answerer->asked, QStringList(QStringLiteral("a")));
        QVERIFY(checker->credentialsChanged && !checker->quitRequested);
        QCOMPARE(baseurl(0), url(QStringLiteral("u=me&p=p%26w")));
        QVERIFY(file().contains("u=me&p=p%26w&path=os"));
        QVERIFY(answerer->shown.first().contains(QLatin1String("u=me&p=")));
        QVERIFY(!answerer->shown.first().contains(QLatin1String("p%26w")));
        QVERIFY(!answerer->shown.first().contains(pw));
    }

    void aGeneratedFileIsAskedAbout_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("isWritten");
        QTest::newRow("yes") << QMessageBox::Yes << true;
        QTest::newRow("no") << QMessageBox::No << false;
    }

    void aGeneratedFileIsAskedAbout()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        BoxAnswer const boxes(answer);
        check("# Managed by (rhsm) subscription-manager\n" + section("a", blank("host")), {{me, pw, ok}});

        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QLatin1String("subscription-manager")));
        QVERIFY(checker->credentialsChanged && !checker->quitRequested);
        QTEST(file().contains("u=me"), "isWritten");
    }

    void aDisabledRepositoryIsLeftAlone()
    {
        check(
            section("off", "enabled=0\n" + blank("host")) + section("on", blank("host")),
            {{me, pw, QStringLiteral("Apply to All")}});

        QCOMPARE(answerer->asked, QStringList(QStringLiteral("on")));
        QCOMPARE(baseurl(0), url(QStringLiteral("u=&p=")));
        QCOMPARE(baseurl(1), url(QStringLiteral("u=me&p=p%26w")));
    }

    void oneAnswerForAHost()
    {
        check(
            section("a", blank("host")) + section("b", blank("host:80")) + section("c", blank("host")),
            {{me, pw, QStringLiteral("Apply to All with this Host")},
             {QStringLiteral("you"), QStringLiteral("x"), ok}});

        QCOMPARE(answerer->asked, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(baseurl(1), url(QStringLiteral("u=you&p=x"), QStringLiteral("host:80")));
        QCOMPARE(baseurl(2), url(QStringLiteral("u=me&p=p%26w")));
    }

    void noHostIsAHostToo()
    {
        check(
            section("a", "baseurl=file:/buffet?u=&p=&path=os") +
                section("b", "baseurl=other:/buffet?u=&p=&path=os"),
            {{me, pw, QStringLiteral("Apply to All with this Host")}});

        QCOMPARE(answerer->asked, QStringList(QStringLiteral("a")));
        QCOMPARE(baseurl(1), QStringLiteral("other:/buffet?u=me&p=p%26w&path=os"));
    }

    void theMirrorListCountsAsWell()
    {
        check(
            section("a", blank("host")) + section("m", "mirrorlist=http://host/buffet?x=&y=&path=os"),
            {{me, pw, QStringLiteral("Apply to All with this Host")}});
        QCOMPARE(answerer->asked, QStringList(QStringLiteral("a")));
        QCOMPARE(root->conf.repos.value(1).mirrorlist, url(QStringLiteral("x=me&y=p%26w")));

        check(section("m", "mirrorlist=http://host/buffet?x=&y=&path=os"), {{me, pw, ok}});
        QCOMPARE(answerer->asked, QStringList(QStringLiteral("m")));
        QCOMPARE(root->conf.repos.value(0).mirrorlist, url(QStringLiteral("x=me&y=p%26w")));
    }

    void quitKeepsTheAnswersBeforeIt()
    {
        check(
            section("a", blank("a")) + section("b", blank("b")) + section("c", blank("c")),
            {{me, pw, ok}, {me, pw, ok}, {{}, {}, QStringLiteral("Quit")}});

        QVERIFY(checker->quitRequested && checker->credentialsChanged);
        QCOMPARE(file().count("u=me&p=p%26w"), 2);
        QCOMPARE(file().count("u=&p="), 1);
    }

    void theRestIsSkipped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("button") << QStringLiteral("Skip All");
        QTest::newRow("key") << QStringLiteral("Escape");
    }

    void theRestIsSkipped()
    {
        QFETCH(QString, button);
        check(section("a", blank("a")) + section("b", blank("b")), {{{}, {}, button}});

        QCOMPARE(answerer->asked.size(), 1);
        QVERIFY(!checker->quitRequested && !checker->credentialsChanged);
        QVERIFY(root->reposEnabled.value(QStringLiteral("b")));
    }

    void disablingIsForTheSession()
    {
        QByteArray const text = section("a", blank("a"));
        check(text, {{me, pw, QStringLiteral("Disable for Session")}});

        QVERIFY(!root->reposEnabled.value(QStringLiteral("a"), true));
        QCOMPARE(file(), text);
        QCOMPARE(baseurl(0), url(QStringLiteral("u=&p="), QStringLiteral("a")));
    }

    void blankAnswersChangeNothing()
    {
        QByteArray const text =
            section("a", blank("a")) + section("b", blank("b")) + section("c", blank("c"));
        check(text, {{{}, {}, ok}, {{}, {}, QStringLiteral("Apply to All")}});

        QCOMPARE(answerer->asked, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(!checker->credentialsChanged);
        QCOMPARE(file(), text);
    }

    void blankAnswersLeaveOtherAddressesAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("once") << ok;
        QTest::newRow("all") << QStringLiteral("Apply to All");
        QTest::newRow("host") << QStringLiteral("Apply to All with this Host");
    }

    void blankAnswersLeaveOtherAddressesAlone()
    {
        QFETCH(QString, button);
        QByteArray const both = blank("host") + "\n http://other/buffet?U=you&P=th%2Ee&path=os\n" +
                                "mirrorlist=http://host/buffet?x=y&z=w&path=os";
        check(section("a", both) + section("b", both), {{{}, {}, button}, {{}, {}, button}});

        QVERIFY(!checker->credentialsChanged);
        for (Repo::Entry const& entry : root->conf.repos) {
            QCOMPARE(
                entry.baseurl, url(QStringLiteral("u=&p=")) +
                                   QStringLiteral("\nhttp://other/buffet?U=you&P=th%2Ee&path=os"));
            QCOMPARE(entry.mirrorlist, QStringLiteral("http://host/buffet?x=y&z=w&path=os"));
        }
    }

    void passwordsOfOtherAddressesAreNotShown()
    {
        QByteArray const text = section(
            "a", blank("host") + "\n http://other/buffet?u=you&p=their&path=os http://me:mine@third/\n" +
                     "mirrorlist=http://host/buffet?x=y&z=theirs&path=os");
        check(text, {{{}, {}, ok}});
        check(text, {{me, pw, ok}});

        for (QString const& shown : std::as_const(answerer->shown)) {
            QVERIFY(shown.contains(QLatin1String("u=you&p=***")) || shown.contains(QLatin1String("u=me&p=")));
            QVERIFY(shown.contains(QLatin1String("http://me:***@third/")));
            QVERIFY(!shown.contains(QLatin1String("their")));
            QVERIFY(!shown.contains(QLatin1String("mine")));
        }
        QVERIFY(baseurl(0).contains(QLatin1String("http://me:mine@third/")));
    }

    void lineFeedsOfWhatIsPastedStayOut()
    {
        RepoAuth::Dialog dialog(nullptr);
        Repo::Entry entry;
        entry.baseurl = url(QStringLiteral("u=&p="));
        FormUser const user(&dialog);
        QTimer::singleShot(0, &dialog, [&] {
            user.field<QLineEdit>(QStringLiteral("u"))->insert(QStringLiteral("me\n"));
            user.field<QLineEdit>(QStringLiteral("p"))->insert(QStringLiteral("p\tw\r\n"));
            user.button(ok)->click();
        });
        dialog.exec(&entry);

        QCOMPARE(entry.baseurl, url(QStringLiteral("u=me&p=p%20w")));
        dialog.hide();
    }

    void applyToAllKeepsEachKey()
    {
        check(
            section("a", blank("a")) + section("b", blank("b", "login=&key=")),
            {{me, pw, QStringLiteral("Apply to All")}});

        QCOMPARE(baseurl(1), url(QStringLiteral("login=me&key=p%26w"), QStringLiteral("b")));
    }

    void theWindowGivesTheBusyCursorBack()
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        check(section("a", blank("a")) + section("b", blank("b")), {{me, pw, ok}, {me, pw, ok}});

        QVERIFY(!answerer->cursorStood);
        QVERIFY(QApplication::overrideCursor());
        QApplication::restoreOverrideCursor();
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!answerer->window->isVisible());
    }

    void theFieldsHaveTheAddressesNames()
    {
        RepoAuth::Dialog dialog(nullptr);
        Repo::Entry entry;
        entry.baseurl = url(QStringLiteral("log%26in=&key="));
        FormUser const user(&dialog);
        bool hadFocus = false;
        QTimer::singleShot(0, &dialog, [&] {
            auto* const name = user.field<QLineEdit>(QStringLiteral("log&in"));
            hadFocus = QTest::qWaitForWindowActive(&dialog) && name->hasFocus();
            QTest::keyClicks(name, me);
            QTest::keyClick(name, Qt::Key_Return);
        });
        dialog.exec(&entry);

        QVERIFY(hadFocus);
        QCOMPARE(user.field<QLineEdit>(QStringLiteral("key"))->echoMode(), QLineEdit::Password);
        QVERIFY(user.button(ok)->isDefault());
        QCOMPARE(dialog.result(), int(RepoAuth::Dialog::OK));
        QCOMPARE(entry.baseurl, url(QStringLiteral("log%26in=me&key=")));
        QVERIFY(!user.button(ok)->isEnabled());
        dialog.hide();
    }

    void eachRepositoryLookedAtHasAFlag()
    {
        // The reading gives each a flag; whoever takes it away again before the check finds it off.
        connect(&root->conf, &YumConfIO::changed, this, [this] { root->reposEnabled.clear(); });
        check(section("a", blank("a")), {});

        QVERIFY(root->reposEnabled.contains(QStringLiteral("a")));
        QVERIFY(!root->reposEnabled.value(QStringLiteral("a")));
        QVERIFY(answerer->asked.isEmpty());
    }
};

QTEST_MAIN(tst_repoauth)
#include "tst_repoauth.moc"
