#pragma once
// What the definition-card tests share: a company copy opened by a data module for the
// user "ayse" with every right on the card screens, a scripted lookup dialog, and a way
// to make one statement of a save fail inside its transaction.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/TestDb.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A lookup dialog that answers from the test and records what it was asked.
class FakeLookup : public TDm::ArabulPencere {
public:
    FakeLookup() { grid = new GridView(&form, QStringLiteral("dbg")); grid->addColumn(QStringLiteral("c1"), QStringLiteral("c1")); }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString& filtre, bool) override { askedFilter = filtre; }
    TDm::ArabulSonuc Goster(const QString& sql, const QStringList&, const QString&, const QString&) override
    {
        askedSql = sql;
        ++shown;
        return answer;
    }
    QWidget form;
    GridView* grid;
    TDm::ArabulSonuc answer;
    QString askedFilter, askedSql;
    int shown = 0;
};

class TanimKartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        ASSERT_TRUE(dm->Acik());
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        Dm = dm.get();
        for (int form : {171100, 171200, 171400, 171500, 183400, 183410, 183420})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)"
                                " values ('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), form}});
        QFile::remove(dm->GridIniYolu());
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return &lookup; };
    }
    void TearDown() override
    {
        TDm::onArabulPenceresi = nullptr;
        if (dm)
            QFile::remove(dm->GridIniYolu());
        Dm = nullptr;
    }
    // Test data, committed at once.
    void exec(const QString& sql, const QVariantMap& binds = {}) { dm->DbWrite.exec(sql, binds); }
    QVariant deger(const QString& sql, const QVariantMap& binds = {}) { return dm->DbBaglanti.scalar(sql, binds); }
    int sayi(const QString& sql, const QVariantMap& binds = {}) { return deger(sql, binds).toInt(); }
    // Every later `event` (INSERT, UPDATE, DELETE) on `table` fails inside the save.
    void bozuk(const QString& table, const char* event)
    {
        const QString n = QString::number(++m_bozuk);
        exec(QStringLiteral("create exception e_zorla%1 'zorla bozuldu'").arg(n));
        exec(QStringLiteral("create trigger t_zorla%1 for %2 before %3 as begin exception e_zorla%1; end")
                 .arg(n, table, QString::fromLatin1(event)));
    }
    void hesap(const char* no, const char* unvan, int aktif = 1)
    {
        const QString n = QString::fromLatin1(no);
        exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, :f, :a)"),
             {{QStringLiteral("h"), n}, {QStringLiteral("u"), u8(unvan)},
              {QStringLiteral("f"), n.size() >= 10 ? 1 : 0}, {QStringLiteral("a"), aktif}});
    }
    static void yaz(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }
    static void enter(QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
    FakeLookup lookup;

private:
    int m_bozuk = 0;
};

} // namespace talvo::testing
