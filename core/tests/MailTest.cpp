/*
 * Drives the data module's mailing against a local SMTP fake and a temporary company database, and
 * checks message text, tokens and server settings without either. The fixture points the provider
 * word "gmail" at the fake through an ini file, so MailGonder takes its normal path: log a token
 * in mesaj_log, build the message, talk to the server, report the result. Tests compare the return
 * value, the dialogs shown, the logged tokens and the mails the fake accepted. Install settings
 * are shared by the whole process, so a test that edits the ini must reload them.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/SmtpFake.h"
#include "platform/testing/TestDb.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

using namespace talvo;
using talvo::testing::FakeSmtp;
using talvo::testing::LoopbackServer;
using talvo::testing::TempCompanyDb;

namespace {

using Parsed = talvo::testing::MimeIleti;

Parsed parse(const QByteArray& data)
{
    return talvo::testing::mimeCoz(data);
}

// Firebird keeps unquoted names in upper case in its system tables, so the name has to be raised
// before the comparison. No matching row gives an invalid value, read here as absent.
bool tableExists(DbConnection& db, const QString& name)
{
    return db.scalar(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :n"),
                     {{QStringLiteral("n"), name.toUpper()}})
        .isValid();
}

class MailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // a message no script expected goes to stderr instead of waiting for a click
        dialogsMode = qgetenv("TALVO_DIALOGS");
        qputenv("TALVO_DIALOGS", "auto");
        ASSERT_GT(smtp.port(), 0);
        ini = dir.path() + QStringLiteral("/Kurulum.ini");
        IniFile f(ini);
        f.writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        {
            DbConnection setup(QStringLiteral("mailsetup"));
            setup.open(company.params());
            // the despatch tables belong to a later screen: the columns read here
            const std::pair<const char*, const char*> tables[] = {
                {"sss_hr_bassevk", "create table sss_hr_bassevk (hareketno bigint, carino varchar(30))"},
                {"sss_hr_detsevk", "create table sss_hr_detsevk (hareketno bigint, sirano integer, "
                                   "modelkod varchar(50), miktar double precision)"},
            };
            for (const auto& [name, ddl] : tables)
                if (!tableExists(setup, QLatin1String(name)))
                    setup.exec(QLatin1String(ddl));
        }
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        // File names are appended directly to this path, as writeDoc does, so the closing slash is
        // needed.
        dm.ExeYolu = dir.path() + u'/';
        dm.VeriYolu = dm.ExeYolu;
        dm.glbEmail = QStringLiteral("satis@firma.com.tr");
        dm.glbEmailSifre = SecretBox::encrypt(QStringLiteral("gizli-parola"));
        dm.glbEmailSunucu = QStringLiteral("gmail");
        dm.glbWebResimYolu = QStringLiteral("https://resim.firma.com.tr");
    }
    void TearDown() override
    {
        // The settings file and the environment variable both belong to the process; left as they
        // are, a later test would be pointed at an ini in a deleted folder.
        InstallSettings::setFileForTests({});
        qputenv("TALVO_DIALOGS", dialogsMode);
    }

    QByteArray writeDoc(const QString& name, const QByteArray& content)
    {
        QFile f(dm.ExeYolu + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return content;
    }
    // A customer card ("M" + number in the account views).
    static void addCustomer(DbConnection& db, const char* no, const char* unvan, const char* email, const char* cep)
    {
        // The first letter is cut off: "M001" is stored as kartno "001" under kebir 120, while the
        // lookups ask for the full "M001".
        db.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, email, cepno) values ('120', :k, :u, :e, :c)"),
                {{QStringLiteral("k"), QString::fromUtf8(no).mid(1)}, {QStringLiteral("u"), QString::fromUtf8(unvan)},
                 {QStringLiteral("e"), QString::fromUtf8(email)}, {QStringLiteral("c"), QString::fromUtf8(cep)}});
    }
    // Ordering by id makes the list follow the sequence of logging, so index 0 is the token of the
    // first mail.
    QStringList tokens()
    {
        QStringList out;
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select token from mesaj_log order by id"));
        q.exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    FakeSmtp smtp;
    QTemporaryDir dir;
    QString ini;
    QByteArray dialogsMode;
    TempCompanyDb company;
    // Declared last, so it is destroyed first, while the temporary database and folder it works on
    // still exist.
    TDm dm;
};

// Eight digits (2 to 9) and 24 letters (A to Z without N and Q) make 32 characters, the count the
// alphabet test expects to see.
const QRegularExpression kToken(QStringLiteral("^[2-9A-MOPR-Z]{6}$"));

} // namespace

TEST(MailToken, SixCharactersFromTheAlphabetWithEveryCharacterReachable)
{
    QSet<QChar> seen;
    QSet<QString> distinct;
    for (int i = 0; i < 3000; ++i) {
        const QString t = TDm::MesajTokenUret();
        ASSERT_TRUE(kToken.match(t).hasMatch()) << qPrintable(t);
        for (QChar c : t)
            seen.insert(c);
        distinct.insert(t);
    }
    // 3000 tokens give 18000 draws, about 560 for each of the 32 characters, so one that never
    // appears points to the generator and not to chance.
    EXPECT_EQ(seen.size(), 32);
    // 32 to the power 6 is about 1.07 billion tokens. Among 3000 random ones a repeat is rare, and
    // the limit still leaves room for a few.
    EXPECT_GT(distinct.size(), 2990);
}

TEST(MailText, SubjectsAndAttachmentNamesCannotAddHeaders)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    struct Case {
        const char* file;       // name of the attachment on disk
        const char* received;   // its name as the recipient sees it
    };
    // CR and LF each become one space, which is why "Ek\r\nX-Ek" arrives with two spaces in the
    // middle. Quotes and backslashes have to come back unchanged. The file system must allow such
    // characters in names.
    const Case cases[] = {
        {"Fatura.pdf", "Fatura.pdf"},
        {"Rapor \"son\".pdf", "Rapor \"son\".pdf"},
        {"a\\\"; X-Ek=1.pdf", "a\\\"; X-Ek=1.pdf"},
        {"Ek\r\nX-Ek: 1.pdf", "Ek  X-Ek: 1.pdf"},
        {"Çek Listesi.xlsx", "Çek Listesi.xlsx"},
    };
    TDm::MailIleti m;
    m.alici = QStringLiteral("a@ornek.com");
    m.konu = QStringLiteral("# Fatura:1 #\r\nBcc: gizli@ornek.com");
    for (const Case& c : cases) {
        const QString path = d.path() + u'/' + QString::fromUtf8(c.file);
        // f goes out of scope at the end of each round, which flushes and closes the file before
        // MailMetni reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.file;
        f.write(c.file);
        m.ekler << path;
    }
    const QByteArray text = TDm::MailMetni(m, QStringLiteral("satis@firma.com.tr"));
    // A header is recognised at the start of a line. The added words may therefore stand inside a
    // line, as the subject check below shows, but may not begin one.
    for (const QByteArray& line : text.split('\n')) {
        EXPECT_FALSE(line.startsWith("Bcc:")) << line.constData();
        EXPECT_FALSE(line.startsWith("X-Ek")) << line.constData();
    }
    const Parsed p = parse(text);
    EXPECT_EQ(p.subject, QStringLiteral("# Fatura:1 #  Bcc: gizli@ornek.com"));
    ASSERT_EQ(p.attachments.size(), int(std::size(cases)));
    for (const Case& c : cases)
        EXPECT_EQ(p.attachments.value(QString::fromUtf8(c.received)), QByteArray(c.file)) << c.file;
}

// Long and non-ASCII subjects and file names are encoded and folded: no line of the mail
// comes near the 998 characters a mail line may have, and the reader gets the text back.
TEST(MailText, LongSubjectsAndAttachmentNamesAreFolded)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // The second name takes 213 bytes in UTF-8: 120 for the 60 letters, 8 for the middle part, 80
    // for the 20 emoji and 5 for the ending. That stays below the 255 bytes common file systems
    // allow. An emoji is two UTF-16 units, so a fold between them would damage it.
    const QString names[] = {
        QString(200, QLatin1Char('a')) + QStringLiteral(".pdf"),
        QString(60, QChar(0x15F)) + QStringLiteral(" \"ğ\";\\ ") + QStringLiteral("😀").repeated(20) + QStringLiteral(".xlsx"),
        QStringLiteral("Kısa Ek.pdf"),
    };
    TDm::MailIleti m;
    m.alici = QStringLiteral("a@ornek.com");
    // 14 characters repeated 120 times give 1680, past the limit of one mail line even before
    // encoding.
    m.konu = QStringLiteral("Sipariş özeti ").repeated(120) + QStringLiteral("😀 son");
    for (const QString& name : names) {
        const QString path = d.path() + u'/' + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(name.toUtf8());
        m.ekler << path;
    }
    const QByteArray text = TDm::MailMetni(m, QStringLiteral("satis@firma.com.tr"));
    for (const QByteArray& line : text.split('\n'))
        EXPECT_LE(line.size(), 90) << line.left(120).constData();   // folded, far below 998
    const Parsed p = parse(text);
    EXPECT_EQ(p.subject, m.konu);
    ASSERT_EQ(p.attachments.size(), int(std::size(names)));
    for (const QString& name : names)
        EXPECT_EQ(p.attachments.value(name), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(QSet<QString>(p.names.begin(), p.names.end()), QSet<QString>(std::begin(names), std::end(names)));
}

TEST(MailServer, ProviderWordsHostsPortsAndTls)
{
    QTemporaryDir d;
    const QString file = d.path() + QStringLiteral("/k.ini");
    using Tls = TDm::SmtpSunucu::Tls;
    struct Case {
        const char* setting;   // [Mail] value for the word; nullptr: the built-in host
        const char* word;
        const char* host;      // nullptr: no server
        int port;
        Tls tls;
    };
    const Case cases[] = {
        {nullptr, "gmail", "smtp.gmail.com", 465, Tls::Implicit},
        {nullptr, "hotmail", "smtp-mail.outlook.com", 587, Tls::StartTls},
        {nullptr, "yandex", "smtp.yandex.com.tr", 465, Tls::Implicit},
        {nullptr, "Gmail", nullptr, 0, Tls::Implicit},   // exact words only
        {nullptr, "outlook", nullptr, 0, Tls::Implicit},
        {"mail.firma.com.tr:2465", "gmail", "mail.firma.com.tr", 2465, Tls::Implicit},
        {"smtp://mail.firma.com.tr:2525", "gmail", "mail.firma.com.tr", 2525, Tls::StartTls},   // never plain
        {"smtp://127.0.0.1:2525", "yandex", "127.0.0.1", 2525, Tls::LoopbackPlain},
        {"smtps://[::1]:4650", "hotmail", "::1", 4650, Tls::Implicit},
        {"mail.firma.com.tr:yok", "gmail", nullptr, 0, Tls::Implicit},
    };
    for (const Case& c : cases) {
        // Without the removal a setting from an earlier row would remain, and a later row for the
        // same word could not test the built-in host.
        QFile::remove(file);
        if (c.setting)
            IniFile(file).writeString(QStringLiteral("Mail"), QLatin1String(c.word), QLatin1String(c.setting));
        InstallSettings::setFileForTests(file);
        const TDm::SmtpSunucu s = TDm::SmtpSunucuBul(QLatin1String(c.word));
        EXPECT_EQ(s.tanimli(), c.host != nullptr) << c.word << " " << (c.setting ? c.setting : "");
        // Port and TLS mode are compared only when a server is expected, so the 0 and Implicit in
        // the other rows are mere fillers.
        if (c.host) {
            EXPECT_EQ(s.host, QLatin1String(c.host)) << c.word;
            EXPECT_EQ(s.port, c.port) << c.word;
            EXPECT_EQ(s.tls, c.tls) << c.word << " " << (c.setting ? c.setting : "");
        }
    }
    InstallSettings::setFileForTests({});
}

TEST_F(MailTest, TwoMailsLogTwoTokensAndReachTheServerWithTheirAttachments)
{
    DialogScript dialogs;
    const QByteArray pdf = writeDoc(QStringLiteral("SatisIade.pdf"), QByteArray("%PDF-1.4 iade\n") + QByteArray(3000, 'x'));
    // exports named ".xls" are written as ".xlsx": the mail finds that file
    const QByteArray xls = writeDoc(QStringLiteral("CariEkstre.xlsx"), QByteArray("PK\x03\x04") + " ekstre");
    EXPECT_TRUE(dm.MailGonder(QStringLiteral("SatisIade"), QStringLiteral("musteri@ornek.com"), QStringLiteral("pdf"), 123));
    EXPECT_TRUE(dm.MailGonder(QStringLiteral("CariEkstre"), QStringLiteral("muhasebe@ornek.com"), QStringLiteral("xls"), 0));
    EXPECT_EQ(dialogs.shown(), (QStringList{QStringLiteral("Mail Gönderildi!"), QStringLiteral("Mail Gönderildi!")}));

    const QStringList logged = tokens();
    ASSERT_EQ(logged.size(), 2);
    for (const QString& t : logged)
        EXPECT_TRUE(kToken.match(t).hasMatch()) << qPrintable(t);
    EXPECT_NE(logged.at(0), logged.at(1));

    const QList<FakeSmtp::Mail> mails = smtp.mails();
    ASSERT_EQ(mails.size(), 2);
    const Parsed a = parse(mails.at(0).data), b = parse(mails.at(1).data);
    EXPECT_EQ(mails.at(0).rcpt, QList<QByteArray>{"<musteri@ornek.com>"});
    EXPECT_EQ(mails.at(0).from, QByteArray("<satis@firma.com.tr>"));
    EXPECT_EQ(mails.at(0).user, QByteArray("satis@firma.com.tr"));
    EXPECT_EQ(mails.at(0).pass, QByteArray("gizli-parola")) << "the stored password is decrypted for the login";
    EXPECT_EQ(a.subject, QStringLiteral("# SatisIade:123 #"));
    EXPECT_EQ(a.html, QStringLiteral("<br><br>SatisIade Ekte Bilgilerinize Sunulmuştur.<br><br>İyi calismalar"));
    EXPECT_EQ(a.attachments.value(QStringLiteral("SatisIade.pdf")), pdf);
    EXPECT_EQ(mails.at(1).rcpt, QList<QByteArray>{"<muhasebe@ornek.com>"});
    EXPECT_EQ(b.subject, QStringLiteral("# CariEkstre:0 #"));
    EXPECT_EQ(b.attachments.value(QStringLiteral("CariEkstre.xlsx")), xls);
    EXPECT_TRUE(QFile::exists(dm.ExeYolu + QStringLiteral("SatisIade.pdf"))) << "the exported file stays";
}

TEST_F(MailTest, NothingClaimsSuccessWithoutTheServersAcceptance)
{
    writeDoc(QStringLiteral("Fatura.pdf"), "fatura");
    struct Case {
        const char* name;
        const char* provider;
        FakeSmtp::Reject reject;
        const char* to;
    };
    // The first two rows fail at the provider word, before any server is known. The next two are
    // refused by the fake at different stages, and the last two fail on the address itself,
    // although the fake is set to refuse nothing.
    const Case cases[] = {
        {"provider word with a capital", "Gmail", FakeSmtp::Reject::None, "a@ornek.com"},
        {"unknown provider word", "aol", FakeSmtp::Reject::None, "a@ornek.com"},
        {"recipient refused", "gmail", FakeSmtp::Reject::Recipient, "yok@ornek.com"},
        {"message refused after DATA", "gmail", FakeSmtp::Reject::Data, "a@ornek.com"},
        {"empty address", "gmail", FakeSmtp::Reject::None, ""},
        {"address with a header in it", "gmail", FakeSmtp::Reject::None, "a@ornek.com\r\nBcc: b@ornek.com"},
    };
    // The token is logged before the mail is attempted, so a failed attempt still adds a row.
    // After the six cases the table holds six tokens, while the fake has accepted no mail.
    int logged = 0;
    for (const Case& c : cases) {
        DialogScript dialogs;
        dm.glbEmailSunucu = QLatin1String(c.provider);
        smtp.setReject(c.reject);
        EXPECT_FALSE(dm.MailGonder(QStringLiteral("Fatura"), QString::fromLatin1(c.to), QStringLiteral("pdf"), 7)) << c.name;
        ASSERT_EQ(dialogs.shown().size(), 1) << c.name;
        EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!"))) << c.name;
        EXPECT_EQ(tokens().size(), ++logged) << c.name << ": the log row stays";
    }
    EXPECT_TRUE(smtp.mails().isEmpty());

    // an export that is not there: the answer, not an exception
    {
        DialogScript dialogs;
        dm.glbEmailSunucu = QStringLiteral("gmail");
        smtp.setReject(FakeSmtp::Reject::None);
        // No Irsaliye.pdf was written, so building the message fails locally. The reason is
        // reported in the same dialog as a server refusal, and the call returns false.
        EXPECT_FALSE(dm.MailGonder(QStringLiteral("Irsaliye"), QStringLiteral("a@ornek.com"), QStringLiteral("pdf"), 7));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!\nESmtpError ... Ek dosya okunamadı")))
            << qPrintable(dialogs.lastShown());
        EXPECT_TRUE(smtp.mails().isEmpty());
    }

    // a server that is not there
    DialogScript dialogs;
    smtp.setReject(FakeSmtp::Reject::None);
    dm.glbEmailSunucu = QStringLiteral("gmail");
    // Nothing is expected to listen on port 1, so the connection itself fails. The settings were
    // already loaded from this file, which is why the reload has to follow the write.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:1"));
    InstallSettings::reload();
    EXPECT_FALSE(dm.MailGonder(QStringLiteral("Fatura"), QStringLiteral("a@ornek.com"), QStringLiteral("pdf"), 7));
    EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!")));
}

TEST_F(MailTest, ATokenThatCannotBeLoggedStopsTheMailBeforeAnythingIsSent)
{
    {
        // The trigger raises an exception on any insert into mesaj_log, which makes logging the
        // token fail while the rest of the database keeps working. The block ends this
        // connection's life before the mail is tried.
        DbConnection setup(QStringLiteral("trigger"));
        setup.open(company.params());
        setup.exec(QStringLiteral("create exception e_mesaj_log 'log kapalı'"));
        setup.exec(QStringLiteral("create trigger t_mesaj_log for mesaj_log before insert as begin exception e_mesaj_log; end"));
    }
    writeDoc(QStringLiteral("Fatura.pdf"), "fatura");
    DialogScript dialogs;
    // Unlike a failed delivery, which returns false, a failed log ends in Abort. The dialog has
    // already told the user by then, so the exception only has to stop the caller's work. No token
    // may remain, and the write transaction has to be closed.
    EXPECT_THROW(dm.MailGonder(QStringLiteral("Fatura"), QStringLiteral("a@ornek.com"), QStringLiteral("pdf"), 7), Abort);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ")))
        << qPrintable(dialogs.lastShown());
    EXPECT_TRUE(dialogs.lastShown().contains(QStringLiteral("log kapalı")));
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_FALSE(dm.DbWrite.inTransaction());
    EXPECT_TRUE(tokens().isEmpty());
}

TEST_F(MailTest, SlipMailListsItsModelsWithLinksAndTicketMailIsQuietOnSuccess)
{
    {
        DbConnection setup(QStringLiteral("slip"));
        setup.open(company.params());
        addCustomer(setup, "M001", "Ada Tekstil", "ada@ornek.com", "5321");
        for (const char* m : {"MDL-1", "MDL 2"})
            setup.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod) values (:m)"), {{QStringLiteral("m"), QLatin1String(m)}});
        setup.exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino) values (55, 'M001')"));
        // The two MDL-1 lines are added up to 3,00 and MDL 2 stays at 2,50, which gives the 5,50
        // in the opening sentence. KARTSIZ has no model card, so its 9 must not count; with it the
        // total would read 14,50.
        const std::pair<const char*, double> lines[] = {{"MDL-1", 1}, {"MDL-1", 2}, {"MDL 2", 2.5}, {"KARTSIZ", 9}};
        int sira = 0;
        for (const auto& [model, miktar] : lines)
            setup.exec(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, modelkod, miktar) values (55, :s, :m, :q)"),
                       {{QStringLiteral("s"), ++sira}, {QStringLiteral("m"), QLatin1String(model)}, {QStringLiteral("q"), miktar}});
    }
    writeDoc(QStringLiteral("SatisFoy.pdf"), "foy");
    DialogScript dialogs;
    ASSERT_TRUE(dm.MailGonder(QStringLiteral("SatisFoy"), QStringLiteral("ada@ornek.com"), QStringLiteral("pdf"), 55));
    const QString token = tokens().value(0);
    const Parsed slip = parse(smtp.mails().value(0).data);
    EXPECT_TRUE(slip.html.startsWith(QStringLiteral("<br><br>Magazamizdan Almis Oldugunuz 5,50 Adet -  Urunlerin Listesi "
                                                    "Asagidaki Gibidir : <br><br>")))
        << qPrintable(slip.html);
    EXPECT_TRUE(slip.html.contains(QStringLiteral("<a href=\"https://resim.firma.com.tr/MDL-1/%1\">ModelKod : MDL-1 Adet : 3,00</a><br>").arg(token)))
        << qPrintable(slip.html);
    // The space becomes %20 in the link only; the visible text keeps the model code as it is. The
    // logged token closes the address, so link and log row belong together.
    EXPECT_TRUE(slip.html.contains(QStringLiteral("https://resim.firma.com.tr/MDL%202/%1\">ModelKod : MDL 2 Adet : 2,50</a><br>").arg(token)));
    EXPECT_FALSE(slip.html.contains(QStringLiteral("KARTSIZ"))) << "a line without a model card drops out";
    EXPECT_TRUE(slip.attachments.contains(QStringLiteral("SatisFoy.pdf")));
    EXPECT_EQ(dialogs.shown(), QStringList{QStringLiteral("Mail Gönderildi!")});

    dialogs.clearShown();
    const QString shot = dm.ExeYolu + QStringLiteral("ekran.png");
    writeDoc(QStringLiteral("ekran.png"), "png");
    // For a ticket the third argument is the customer's address text and not a file type. The
    // attachments come from the list alone, so no file is looked up by the name "Ticket".
    ASSERT_TRUE(dm.MailGonder(QStringLiteral("Ticket"), QStringLiteral("destek@ornek.com"), QStringLiteral("203.0.113.9"), 812,
                              {shot}));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "a ticket mail that went out shows nothing";
    const Parsed ticket = parse(smtp.mails().value(1).data);
    EXPECT_EQ(ticket.html, QStringLiteral("<br><br>203.0.113.9 ip numarali musteriden # 812 # no lu ticket acilmistir.<br><br>"));
    EXPECT_EQ(ticket.subject, QStringLiteral("# Ticket:812 #"));
    EXPECT_EQ(ticket.attachments.keys(), QStringList{QStringLiteral("ekran.png")});

    smtp.setReject(FakeSmtp::Reject::Data);
    // Success is silent for tickets, but a refusal still has to be shown, here even with an empty
    // address text and no attachment.
    EXPECT_FALSE(dm.MailGonder(QStringLiteral("Ticket"), QStringLiteral("destek@ornek.com"), QString(), 813));
    EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!")));
}

TEST_F(MailTest, ContactLookupsByCodeAndByName)
{
    {
        DbConnection setup(QStringLiteral("contacts"));
        setup.open(company.params());
        const char* rows[][4] = {{"M001", "Ada Tekstil", "ada@ornek.com", "5321"},
                                 {"M002", "Ortak Unvan", "birinci@ornek.com", "5001"},
                                 {"M003", "Ortak Unvan", "ikinci@ornek.com", "5002"}};
        for (const auto& r : rows)
            addCustomer(setup, r[0], r[1], r[2], r[3]);
    }
    struct Case {
        bool byName;
        const char* key;
        const char* tur;
        const char* expected;
    };
    // Two customers share the title "Ortak Unvan"; the lookup by name returns the data of M003,
    // the one inserted later, for mail and phone alike. An unknown code, title or kind of contact
    // gives an empty string and no error.
    const Case cases[] = {
        {false, "M001", "Mail", "ada@ornek.com"}, {false, "M001", "Sms", "5321"},  {false, "M999", "Mail", ""},
        {false, "M999", "Sms", ""},               {false, "M001", "Faks", ""},     {true, "Ada Tekstil", "Mail", "ada@ornek.com"},
        {true, "Ortak Unvan", "Mail", "ikinci@ornek.com"}, {true, "Ortak Unvan", "Sms", "5002"},
        {true, "Yok Unvan", "Mail", ""},
    };
    for (const Case& c : cases) {
        const QString got = c.byName ? dm.CariUnvanMail(QLatin1String(c.key), QLatin1String(c.tur))
                                     : dm.CariMail(QLatin1String(c.key), QLatin1String(c.tur));
        EXPECT_EQ(got, QLatin1String(c.expected)) << c.key << " " << c.tur;
    }
}

TEST_F(MailTest, ExternalAddressFromTheLookupServiceAndLocalAddressFromTheInterfaces)
{
    // Atomic because the server may run the handler on another thread than the test that changes
    // the value.
    std::atomic<int> answer{0};
    // The blank line ends the request headers, so the handler reads up to it before it answers.
    // With answer 0 the body is a JSON object, otherwise the bare address as text.
    LoopbackServer http([&](int fd) {
        QByteArray buf;
        while (auto line = LoopbackServer::readLine(fd, buf))
            if (line->isEmpty())
                break;
        const QByteArray body = answer == 0 ? QByteArray("{\"ip\":\"203.0.113.7\",\"country\":\"TR\"}") : QByteArray("203.0.113.7");
        LoopbackServer::send(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    });
    IniFile(ini).writeString(QStringLiteral("Servis"), QStringLiteral("IpAdresi"),
                             QStringLiteral("http://127.0.0.1:%1/json").arg(http.port()));
    InstallSettings::reload();
    EXPECT_EQ(dm.GetIP(), QStringLiteral("203.0.113.7"));
    answer = 1;
    EXPECT_EQ(dm.GetIP(), QString()) << "an answer that is not a JSON object";
    IniFile(ini).writeString(QStringLiteral("Servis"), QStringLiteral("IpAdresi"), QStringLiteral("http://127.0.0.1:1/json"));
    InstallSettings::reload();
    EXPECT_EQ(dm.GetIP(), QString()) << "a service that cannot be reached";

    // A machine without a suitable interface gives an empty string, which is accepted. Otherwise
    // the result has to be an IPv4 address that this machine owns and that is not loopback.
    const QString local = TDm::LocalIP();
    if (!local.isEmpty()) {
        const QHostAddress a(local);
        EXPECT_EQ(a.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_FALSE(a.isLoopback());
        EXPECT_TRUE(QNetworkInterface::allAddresses().contains(a));
    }
}

TEST_F(MailTest, ATokenAskedForInsideASaveShowsNothingAndLeavesTheSaveToReport)
{
    DialogScript dialogs;
    // The open transaction stands for a save in progress. Outside one, a failed token shows a
    // dialog and throws Abort, as the trigger test checks. Inside one, the same heading has to
    // travel in an Error, so that the save can report it and decide about its own transaction.
    dm.DbWrite.startTransaction();
    try {
        dm.MesajTokenKaydet();
        ADD_FAILURE() << "a token cannot be logged in a transaction of its own inside another";
    } catch (const Abort&) {
        ADD_FAILURE() << "a silent stop would hide the failure from the save";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << qPrintable(e.message());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << qPrintable(dialogs.lastShown());
    EXPECT_TRUE(dm.DbWrite.inTransaction()) << "the caller's transaction is the caller's to end";
    // The failed call left the transaction open, so the test ends it before it looks for tokens.
    dm.DbWrite.rollback();
    EXPECT_TRUE(tokens().isEmpty());
}
