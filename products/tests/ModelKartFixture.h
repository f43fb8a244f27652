/*
 * Builds the database state and the small helpers that model card tests start from. SetUp writes
 * two kinds, a cost template and three stations for GOMLEK, refreshes the cached kind list and
 * logs in a user who passes the rights checks. Tests then add rows with model and yetki, and get a
 * form from ac or a half-filled new card from yeniKart. A test about rights has to change the user
 * name first, because rows written by yetki belong to another user.
 */
#pragma once
// The model card tests' start: a company with the shirt kind's cost template and stations,
// the administrator logged in, and helpers for models, rights and a new card.
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/ModelKart.h"
#include "products/tests/NitelikFixture.h"

#include <memory>

namespace talvo::testing {

class ModelKartTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        // A fatal ASSERT in the base SetUp returns only from that function, so without this check
        // the inserts would run against a half-prepared database.
        if (HasFatalFailure())
            return;
        cins(QStringLiteral("GOMLEK"), u8("Gömlek"));
        cins(QStringLiteral("KUMAS"), u8("Kumaş"));
        sablon(QStringLiteral("Kumaş"), QStringLiteral("H"), QStringLiteral("KUMAS"), 1.2, 80, QStringLiteral("TL"));
        // This line has zero quantity and price and no currency, so tests also meet a template
        // line without defaults.
        sablon(QStringLiteral("Astar"), QStringLiteral("H"), QStringLiteral("KUMAS"), 0, 0, QString());
        sablon(QStringLiteral("Düğme"), QStringLiteral("Y"), QStringLiteral("DIGER"), 8, 0.5, QStringLiteral("TL"));
        sablon(QStringLiteral("Etiket"), QStringLiteral("Y"), QStringLiteral("DIGER"), 1, 0.2, QStringLiteral("TL"));
        sablon(QStringLiteral("Poşet"), QStringLiteral("A"), QStringLiteral("DIGER"), 1, 0.3, QStringLiteral("TL"));
        sablon(QStringLiteral("Enerji"), QStringLiteral("G"), QString(), 1, 2, QStringLiteral("TL"));
        for (int i = 0; i < 3; ++i)
            insert(QStringLiteral("tek_pr_istasyon"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                       {QStringLiteral("istasyon"), QStringList{"KESIM", "DIKIM", "UTU"}[i]},
                                                       {QStringLiteral("istasyonno"), i + 1}});
        // The list is read from the kind table, so it must be filled after the inserts; otherwise
        // yeniKart would not find GOMLEK in the combo.
        dm.FillCinsList();
        dm.glbKullaniciAdi = QStringLiteral("Talvo");   // the administrator passes every right
    }
    void sablon(const QString& unsur, const QString& tip, const QString& mcins, double miktar, double bf, const QString& pb)
    {
        insert(QStringLiteral("sss_kr_cinsmaliyet"),
               {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("unsur"), unsur},
                {QStringLiteral("unsurtip"), tip}, {QStringLiteral("mcinskod"), mcins},
                {QStringLiteral("default_miktar"), miktar}, {QStringLiteral("default_bf"), bf},
                {QStringLiteral("default_pb"), pb}});
    }
    void model(const QString& kod, const QString& cinsKod, const QVariantMap& diger = {})
    {
        // The caller's extra columns go in first, so the explicit code and kind win if the map
        // holds them too.
        Satir s = diger;
        s.insert(QStringLiteral("modelkod"), kod);
        s.insert(QStringLiteral("cinskod"), cinsKod);
        insert(QStringLiteral("sss_kr_modelkart"), s);
    }
    void yetki(int formNo)
    {
        exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
                            "values ('ayse', :f, '1', '1', '1', '1')"),
             {{QStringLiteral("f"), formNo}});
    }
    std::unique_ptr<TFModelKart> ac()
    {
        auto f = std::make_unique<TFModelKart>();
        f->show();
        return f;
    }
    // A new card of the kind, code and name typed.
    std::unique_ptr<TFModelKart> yeniKart(const QString& kod = QStringLiteral("GM100"))
    {
        // The form is owned by the returned pointer and goes away when the test lets it go.
        auto f = ac();
        f->BtnEkleClick();
        f->cbCinsKod->setCurrentIndex(f->cbCinsKod->findText(QStringLiteral("GOMLEK")));
        // Setting the index from code does not close a popup, so the handler is called by hand to
        // make the card react to the kind. An empty kod gives a card without its own code.
        f->cbCinsKodPropertiesCloseUp();
        f->edtModelKod->setText(kod);
        f->EdtModelUnvan->setText(u8("Oxford Gömlek"));
        return f;
    }
    // The row is looked up by its unsur text, so callers check for a negative result before using
    // it as an index.
    static int satir(MemTable* t, const QString& unsur) { return t->locate(QStringLiteral("Unsur"), unsur); }
};


} // namespace talvo::testing
