/*
 * Prints the model card shown on the form: a menu action runs the click handler, which loads the
 * template into a preview dialog, fills it and shows it. The data sets are queried from the
 * database with the kind and code on the form, while the station memos, the totals and the local
 * picture names come from what the form and its cost sheet hold in memory. The template has to be
 * loaded before it is filled, because filling addresses its texts, pictures and data sets by name.
 */
#include "products/ModelKartYazdir.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/MaliyetSayfasi.h"
#include "products/ModelKart.h"
#include "products/ModelKioksService.h"
#include "products/NitelikOrtak.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QMenu>

namespace talvo {

// ---- reads -------------------------------------------------------------------------------

void ModelKartYazdirService::modelkart(const QString& cinsKod, const QString& modelKod, MemTable& hedef)
{
    // Kind and code must both match, so a model stored under another kind gives an empty data set.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select * from sss_kr_modelkart where cinskod = :p1 and modelkod = :p2"));
    q.bind(QStringLiteral("p1"), cinsKod).bind(QStringLiteral("p2"), modelKod).exec();
    hedef.loadFrom(q);
}

void ModelKartYazdirService::satirlar(const QString& modelKod, const QString& tip, const QString& cinsKod, MemTable& hedef)
{
    // A cost line does not carry its element type here; the join takes it from the kind's
    // template, so a line whose element the template lacks is left out. The amount stays in the
    // line's own currency: 2.5 at 4 USD gives 10 USD.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select l.unsur, l.kod, l.unvan, l.miktar, l.bf, l.pb, l.miktar * l.bf as tutar "
        "from sss_kr_modelmaliyet l join sss_kr_cinsmaliyet s on s.unsur = l.unsur "
        "where l.modelkod = :p1 and s.unsurtip = :p2 and s.cinskod = :p3 and l.miktar > 0 order by l.unsur"));
    q.bind(QStringLiteral("p1"), modelKod).bind(QStringLiteral("p2"), tip).bind(QStringLiteral("p3"), cinsKod).exec();
    hedef.loadFrom(q);
}

// ---- the print ------------------------------------------------------------------------------

ModelKartYazdir::ModelKartYazdir(TFModelKart* kart) : QObject(kart), m_kart(kart)
{
    // This name is the key by which of() finds the object again; the card as parent owns and
    // deletes it.
    setObjectName(QStringLiteral("ModelKartYazdir"));
    ModelKartYazdr1 = kart->pmYazdir->addAction(QStringLiteral("ModelKart Yazdır"));
    ModelKartYazdr1->setObjectName(QStringLiteral("ModelKartYazdr1"));
    connectGuarded(ModelKartYazdr1, &QAction::triggered, this, [this] { ModelKartYazdr1Click(); });
}

// Null when the card has no print object as its direct child.
ModelKartYazdir* ModelKartYazdir::of(const TFModelKart* kart)
{
    return kart->findChild<ModelKartYazdir*>(QStringLiteral("ModelKartYazdir"), Qt::FindDirectChildrenOnly);
}

void ModelKartYazdir::ModelKartYazdr1Click()
{
    // In any state other than Gozat the click does nothing, so stored rows and form values are not
    // mixed during other states.
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    TFOnizleme onizleme(m_kart);
    onizleme.Tip = QStringLiteral("ModelKart");
    onizleme.ModelKod = m_kart->edtModelKod->text().trimmed();
    // a missing template: the report layer's message names the file
    onizleme.frxReport1.load(report::templateFile(QStringLiteral("ModelKart"), Dm->ExeYolu));
    doldur(onizleme.frxReport1);
    nitelik::modalGoster(&onizleme);
}

void ModelKartYazdir::doldur(report::Report& r)
{
    TFModelKart* k = m_kart;
    const QString cins = k->cbCinsKod->currentText(), model = k->edtModelKod->text().trimmed();
    ModelKartYazdirService servis(*Dm);
    {
        MemTable t;
        servis.modelkart(cins, model, t);
        r.setDataset(QStringLiteral("modelkart"), t);
    }
    // Pairs the template's data set names with the element type letters. All five sets are handed
    // over, even when a type has no lines.
    const std::pair<const char*, const char*> gruplar[] = {
        {"HamMadde", "H"}, {"Mamul", "M"}, {"Yardimci", "Y"}, {"Ambalaj", "A"}, {"GenelGider", "G"}};
    for (const auto& [ad, tip] : gruplar) {
        MemTable t;
        servis.satirlar(model, QString::fromLatin1(tip), cins, t);
        r.setDataset(QString::fromLatin1(ad), t);
    }

    // stations with a station, in grid order
    QStringList no, kod, pb, tutar;
    const MemTable* ist = k->maliyet->mtIstasyon;
    // The four lists grow together, so the same line of each memo belongs to one station. With
    // stations CUT, blank and SEW numbered 1 to 3, the memos read 1, 3 and CUT, SEW.
    for (int i = 0; i < ist->rowCount(); ++i) {
        const QString istasyon = ist->value(i, QStringLiteral("Istasyon")).toString();
        if (istasyon.trimmed().isEmpty())
            continue;
        no << ist->value(i, QStringLiteral("SiraNo")).toString();
        kod << istasyon;
        pb << ist->value(i, QStringLiteral("PB")).toString();
        tutar << fmt::formatFloat(QStringLiteral("###,##0.00"), ist->value(i, QStringLiteral("Tutar")).toDouble());
    }
    r.setText(QStringLiteral("EdtIstasyonNo"), no.join(u'\n'));
    r.setText(QStringLiteral("EdtIstasyonKod"), kod.join(u'\n'));
    r.setText(QStringLiteral("EdtIstasyonPB"), pb.join(u'\n'));
    r.setText(QStringLiteral("EdtIstasyonTutar"), tutar.join(u'\n'));

    // pictures: the local folder with the placeholder, or the first four kiosk pictures
    const QString klasor = userPrefs().glbResimYolu;
    const QString resimler[4] = {QStringLiteral("resim"), QStringLiteral("resim2"), QStringLiteral("resim3"),
                                 QStringLiteral("resim4")};
    // With a blank folder setting no picture is set at all.
    if (!klasor.trimmed().isEmpty()) {
        if (!ResimServisi::webAdresiMi(klasor)) {
            const QString adlar[4] = {k->EdtResim->text(), k->eresim2, k->eresim3, k->eresim4};
            for (int i = 0; i < 4; ++i)
                r.setPicture(resimler[i], ResimServisi::klasordenGoster(klasor, adlar[i], Dm->ExeYolu));
        } else {
            const QStringList adlar = ModelKioksService(*Dm).resimAdlari(model);
            // The slot follows the position in the name list. If the second name is no web
            // picture, the third still goes to resim3 and resim2 is left alone.
            for (int i = 0; i < 4 && i < adlar.size(); ++i) {
                if (!ResimServisi::webResmiMi(adlar[i]))
                    continue;
                QImage resim;
                try {
                    resim = ResimServisi::webdenOku(klasor, adlar[i]);
                } catch (const Error&) {
                }
                // a failed download keeps the template's picture
                if (!resim.isNull())
                    r.setPicture(resimler[i], resim);
            }
        }
    }

    // group totals in TL at the card's rates, as loaded
    const MaliyetSayfasi& m = *k->maliyet;
    const auto yaz = [&](const char* ad, double v) {
        r.setText(QString::fromLatin1(ad), fmt::formatFloat(QStringLiteral("###,###.00"), v));
    };
    // Materials and overheads without stations. With 135 here and 40 for stations, lbAltBaslik
    // gets 135 and ttGenelTutar 175.
    const double malzeme = m.hafizaHamMaddeTL + m.hafizaMamulTL + m.hafizaYardimciTL + m.hafizaAmbalajTL
                           + m.hafizaGenelGiderTL;
    yaz("ttHamMadde", m.hafizaHamMaddeTL);
    yaz("ttMamul", m.hafizaMamulTL);
    yaz("ttYardimci", m.hafizaYardimciTL);
    yaz("ttAmbalaj", m.hafizaAmbalajTL);
    yaz("ttGenelGider", m.hafizaGenelGiderTL);
    yaz("ttIstasyon", m.hafizaIstasyonTL);
    yaz("ttGenelTutar", malzeme + m.hafizaIstasyonTL);
    yaz("lbAltBaslik", malzeme);
}

} // namespace talvo
