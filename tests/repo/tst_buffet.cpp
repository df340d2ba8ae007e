// SPDX-License-Identifier: GPL-2.0-or-later
// Addresses: their host, their coding, and the credentials that they carry.
#include "repo/Buffet.h"
#include "repo/URL.h"

#include <QTest>

namespace
{

QString const url = QStringLiteral("http://h/x/buffet?login=ann&key=secret&path=/p/q");

/// The four pieces, parted by bars; "none" when the text is no buffet address.
template <typename Text>
QString auth(Text const& text)
{
    QString const untouched = QStringLiteral("untouched");
    QString keyName = untouched, name = untouched, keyPassword = untouched, password = untouched;
    if (Repo::Buffet::getAuth(text, keyName, name, keyPassword, password))
        return QStringList{keyName, name, keyPassword, password}.join(u'|');
    bool const isUntouched =
        keyName == untouched && name == untouched && keyPassword == untouched && password == untouched;
    return isUntouched ? QStringLiteral("none") : QStringLiteral("touched");
}

} // namespace

class TestBuffet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostOfAnAddress_data();
    void hostOfAnAddress();
    void decoding_data();
    void decoding();
    void encoding_data();
    void encoding();
    void codingKeepsEveryByte();

    void credentialsAreFound_data();
    void credentialsAreFound();
    void credentialsOfARepositoryAreThoseOfItsFirstField();
    void credentialsAreReplacedInAllAddresses();
    void replacingKeepsKeysOrName();
    void textWithoutBuffetAddressStays();
    void escapesAreRewrittenInLowerCase();
    void reservedCharactersSurvive();
    void everyPartThatFitsIsReplaced();
    void passwordsAreMasked_data();
    void passwordsAreMasked();
    void replacementIsTakenAsItStands();
    void fieldOfOneAddress_data();
    void fieldOfOneAddress();
    void fieldOfManyAddresses_data();
    void fieldOfManyAddresses();
};

void TestBuffet::hostOfAnAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    auto const row = [](char const* text, char const* host) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(host);
    };
    row("http://host/path", "host");
    row("http://host", "host");
    row("ftp://user:word@host:21/", "user:word@host:21");
    row("http://one/\nhttp://two/", "one");
    row("  http://host/", "host");
    row("file:///path", "");
    row("http:/host/", "");
    row("http:", "");
    row("http:/", "");
    row("http://", "");
    row("a:b http://host/", "");
    row("host/path", "");
    row("", "");
}

void TestBuffet::hostOfAnAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QCOMPARE(URL::getHost(text), host);
}

void TestBuffet::decoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    auto const row = [](char const* text, char const* decoded) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(decoded);
    };
    row("a%26b%3d", "a&b=");
    row("%4a%4A", "JJ");
    row("%2526", "%26");
    row("%%41", "%A");
    row("%4%41", "%4A");
    row("%", "%");
    row("x%2", "x%2");
    row("%g1%1g", "%g1%1g");
    row("%c3%a4", "\xc3\xa4");
    row("+", "+");
    row("", "");
}

void TestBuffet::decoding()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(URL::percentDecode(text), decoded);
}

void TestBuffet::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("reserved")
        << QStringLiteral("$&+,/:;=?@ \"<>#%{}|\\^~[]")
        << QStringLiteral("%24%26%2b%2c%2f%3a%3b%3d%3f%40%20%22%3c%3e%23%25%7b%7d%7c%5c%5e%7e%5b%5d");
    QString const others = QStringLiteral("azAZ09-._*!'()`\t\n\u00e4\u20ac");
    QTest::newRow("others") << others << others;
    QTest::newRow("escape") << QStringLiteral("%41") << QStringLiteral("%2541");
}

void TestBuffet::encoding()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(URL::percentEncode(text), encoded);
}

void TestBuffet::codingKeepsEveryByte()
{
    QString text;
    for (char16_t code = 0; code < 256; ++code)
        text += QChar(code);
    text += text;
    QCOMPARE(URL::percentDecode(URL::percentEncode(text)), text);
}

void TestBuffet::credentialsAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pieces");
    auto const row = [](char const* text, char const* pieces) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(pieces);
    };
    row("http://h/buffet?login=ann&key=secret&path=p", "login|ann|key|secret");
    row("/buffet?a=b&c=d&path=", "a|b|c|d");
    row("/buffet?=&=&path=", "|||");
    row("/buffet?login=&key=&path=p", "login||key|");
    row("/buffet?k%3d=a%26b&k%26=c%3Dd&path=p", "k=|a&b|k&|c=d");
    row("/buffet?a=b&c=d&path=/buffet?e=f&g=h&path=p", "a|b|c|d");
    row("http://plain\nhttp://h/buffet?a=b&c=d&path=1\nhttp://h/buffet?e=f&g=h&path=2", "a|b|c|d");
    // Blanks are let through here.
    row("/buffet?a b=c d&e f=g h&path=", "a b|c d|e f|g h");
    row("/buffet?login=ann&path=p", "none");
    row("/buffet?login=ann&key=secret", "none");
    row("/buffet?login=ann&key=secret&PATH=p", "none");
    row("/Buffet?login=ann&key=secret&path=p", "none");
    row("buffet?login=ann&key=secret&path=p", "none");
    row("&path=/buffet?login=ann&key=secret", "none");
    row("http://host/path", "none");
    row("", "none");
}

void TestBuffet::credentialsAreFound()
{
    QFETCH(QString, text);
    QFETCH(QString, pieces);
    QCOMPARE(auth(text), pieces);
}

void TestBuffet::credentialsOfARepositoryAreThoseOfItsFirstField()
{
    Repo::Entry entry;
    QCOMPARE(auth(entry), QStringLiteral("none"));
    entry.mirrorlist = QStringLiteral("/buffet?a=mirror&c=d&path=");
    QCOMPARE(auth(entry), QStringLiteral("a|mirror|c|d"));
    entry.baseurl = QStringLiteral("http://plain");
    QCOMPARE(auth(entry), QStringLiteral("a|mirror|c|d"));
    entry.baseurl = QStringLiteral("/buffet?a=base&c=d&path=");
    QCOMPARE(auth(entry), QStringLiteral("a|base|c|d"));
}

void TestBuffet::credentialsAreReplacedInAllAddresses()
{
    QCOMPARE(
        Repo::Buffet::replaceAuth(
            QStringLiteral("http://1/buffet?a=b&c=d&path=/x\nhttp://plain/\nhttp://2/buffet?e=&f=&path=/y\n"),
            QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("p")),
        QStringLiteral("http://1/buffet?k=n&l=p&path=/x\nhttp://plain/\nhttp://2/buffet?k=n&l=p&path=/y\n"));
}

void TestBuffet::replacingKeepsKeysOrName()
{
    QCOMPARE(
        Repo::Buffet::replaceAuth(url, QStringLiteral("bob"), QStringLiteral("new")),
        QStringLiteral("http://h/x/buffet?login=bob&key=new&path=/p/q"));
    QCOMPARE(
        Repo::Buffet::replaceAuth(url, QStringLiteral("new")),
        QStringLiteral("http://h/x/buffet?login=ann&key=new&path=/p/q"));
    // All addresses get the keys of the first.
    QCOMPARE(
        Repo::Buffet::replaceAuth(
            QStringLiteral("/buffet?a=b&c=d&path=\n/buffet?e=f&g=h&path="), QString(), QString()),
        QStringLiteral("/buffet?a=&c=&path=\n/buffet?a=&c=&path="));
}

void TestBuffet::passwordsAreMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    auto const row = [](char const* text, char const* masked) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(masked);
    };
    row("http://h/buffet?u=me&p=p%26w&path=/os", "http://h/buffet?u=me&p=***&path=/os");
    row("/buffet?u=me&p=a=b&path=/os", "/buffet?u=me&p=***&path=/os");
    row("/buffet?u=&p=1&path=\n/buffet?=&=2&path=", "/buffet?u=&p=***&path=\n/buffet?=&=***&path=");
    row("/buffet?u=me&p=&path=/os", "/buffet?u=me&p=&path=/os");
    row("http://h/os?u=me&p=pw", "http://h/os?u=me&p=pw");
    row("http://me:p%26w@h/os\nhttp://:x@h/", "http://me:***@h/os\nhttp://:***@h/");
    row("http://me:x@h/buffet?u=me&p=y&path=/os", "http://me:***@h/buffet?u=me&p=***&path=/os");
    row("http://me:p@w@h/os@1", "http://me:***@h/os@1");
    row("http://me:@h:80/a@b", "http://me:@h:80/a@b");
}

void TestBuffet::passwordsAreMasked()
{
    QFETCH(QString, text);
    QTEST(Repo::Buffet::maskPasswords(text), "masked");
}

void TestBuffet::textWithoutBuffetAddressStays()
{
    for (char const* const text :
         {"", "http://plain/", "/buffet?login=ann&path=p",
          "/BUFFET?a=b&c=d&path=", "/buffet?a b=c&d=e&path="}) {
        QString const words = QString::fromLatin1(text);
        QCOMPARE(Repo::Buffet::replaceAuth(words, QStringLiteral("n"), QStringLiteral("p")), words);
        QCOMPARE(Repo::Buffet::replaceAuth(words, QStringLiteral("p")), words);
    }
}

void TestBuffet::escapesAreRewrittenInLowerCase()
{
    QCOMPARE(
        Repo::Buffet::replaceAuth(QStringLiteral("/buffet?k%3D=a%2Fb&l=x&path=%2F"), QStringLiteral("p")),
        QStringLiteral("/buffet?k%3d=a%2fb&l=p&path=%2F"));
}

void TestBuffet::reservedCharactersSurvive()
{
    QString const name = QStringLiteral("a&b=c d%41/?\"\\1\u00e4");
    QString const password = QStringLiteral("&path=%\\0[x]");
    QString const replaced = Repo::Buffet::replaceAuth(url, name, password);
    QVERIFY(replaced.contains(QLatin1String("login=a%26b%3dc%20d%2541%2f%3f%22%5c1")));
    QCOMPARE(
        auth(replaced),
        QStringList({QStringLiteral("login"), name, QStringLiteral("key"), password}).join(u'|'));
}

void TestBuffet::everyPartThatFitsIsReplaced()
{
    QCOMPARE(
        Repo::Buffet::replaceAuth(
            QStringLiteral("/buffet?a=b&c=d&path=/buffet?e=f&g=h&path=p"), QStringLiteral("n"),
            QStringLiteral("w")),
        QStringLiteral("/buffet?a=n&c=w&path=/buffet?a=n&c=w&path=p"));
}

void TestBuffet::replacementIsTakenAsItStands()
{
    // A backslash of a pattern's replacement would mean a group.
    QCOMPARE(
        Repo::Buffet::replaceAuth(url, QStringLiteral("\\0\\1"), QStringLiteral("$1")),
        QStringLiteral("http://h/x/buffet?login=%5c0%5c1&key=%241&path=/p/q"));
}

void TestBuffet::fieldOfOneAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    auto const row = [](char const* text, char const* password) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(password);
    };
    row("http://h/buffet?a=b&c=s%26t&path=p", "s%26t");
    row("/buffet?a=b&c=d&path=", "d");
    row("/buffet?a=b&c=&path=", "");
    row("/buffet?a=b&c=d&path=x\ny", "d");
    row("/buffet?a=b&c=d", "none");
    row("/buffet?a=b&c d=e&path=p", "none");
    row("/Buffet?a=b&c=d&path=p", "none");
}

void TestBuffet::fieldOfOneAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, password);
    QRegularExpressionMatch const match = Repo::Buffet::oneUrlRegExp().match(text);
    QCOMPARE(match.hasMatch() ? match.captured(1) : QStringLiteral("none"), password);
    if (match.hasMatch())
        QCOMPARE(match.captured(0), text);
}

void TestBuffet::fieldOfManyAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("passwords");
    auto const row = [](char const* text, QStringList const& passwords) {
        QTest::newRow(text) << QString::fromLatin1(text) << passwords;
    };
    row("http://1/buffet?a=b&c=one&path=x\nhttp://2/buffet?a=b&c=two&path=y",
        {QStringLiteral("one"), QStringLiteral("two")});
    row("/buffet?a=b&c=d&path= \n\tx", {QStringLiteral("d")});
    row("/buffet?a=b&c=d&path=\xe4", {QStringLiteral("d")});
    row("/buffet?a=b&c=d&path=", {});
    row("/buffet?a=b&c=d&path= \n", {});
    row("/buffet?a=b&c=d&path=/x", {QStringLiteral("d")});
    row("http://plain", {});
}

void TestBuffet::fieldOfManyAddresses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, passwords);
    QStringList found;
    QRegularExpressionMatchIterator matches = Repo::Buffet::urlsRegExp().globalMatch(text);
    while (matches.hasNext())
        found += matches.next().captured(1);
    QCOMPARE(found, passwords);
}

QTEST_MAIN(TestBuffet)
#include "tst_buffet.moc"
