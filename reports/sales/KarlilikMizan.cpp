/*
 * Collects the filters, grouping and cost choice of the profitability trial balance, has
 * KarlilikMizanService compute the rows into mt_AnaSorgu, and sends them to a pie, a workbook or a
 * printed report. The constructor builds the controls, FormShow fills the property lists and then
 * restores the kept settings, and FormClose stores them again. A press of an output button goes
 * through BtnYazdirClick, which takes a snapshot with secim before the service runs. The rows, the
 * filter summary, the second-level flag and the missing-rate label stay in members, and
 * raporuHazirla reads them, so it belongs after a successful run.
 */
#include "reports/sales/KarlilikMizan.h"

#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "reports/FinansRaporTaban.h"
#include "reports/IsaretliFiltre.h"
#include "reports/RaporDugmeleri.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/OzellikListeleri.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFKarlilikMizan");
// The section name of the kept settings is spelled with a dotless i, unlike the template name
// below. Changing it would leave the settings stored so far unread.
const QString kBolum = QStringLiteral("KarlılıkMizan");
const QString kSablon = QStringLiteral("KarlilikMizan");
const QString kHepsi = QStringLiteral("Hepsi");

// The list picks: statement, result column, column widths.
struct Arama {
    // Has to equal the object name of the edit, which is how EdtPropertiesButtonClick finds the
    // entry.
    const char* edit;
    const char* sql;
    const char* alan;
    const char* genislik;
};
// The depot statement ends in an open "where " and is valid only after EdtPropertiesButtonClick
// has added the rights condition. The others run as they stand.
const Arama kAramalar[] = {
    {"Ed_ModelKod", "select modelkod, unvan from sss_kr_modelkart", "ModelKod", "100,140"},
    {"Ed_DepoKod", "select depokod, unvan from sss_kr_depo where ", "DepoKod", "100,140"},
    {"Ed_CariNo", "select kartno, unvan from v_carihesaplar", "KartNo", "120,200"},
    {"EdtMt", "select unvan from om_kr_musteritemsilci", "Unvan", "100"},
    {"EdtMagaza", "select magazakod, unvan from sss_kr_magaza", "magazakod", "20,100"},
};

} // namespace

TFKarlilikMizan::TFKarlilikMizan(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FKarlilikMizan"));
    setWindowTitle(QStringLiteral("Karlılık Mizan"));
    resize(900, 600);

    // The Tags 1 and 2 are cast to KarlilikCikti in BtnYazdirClick, so they must agree with the
    // values of that enumeration.
    ciktiDugmeleri(*this, {{&cxButton1, "cxButton1", "Grafik", 1}, {&BtnExcel, "BtnExcel", "Excel", 2}});

    auto* govde = new QHBoxLayout(cxGroupBox2);
    auto* filtreler = new QGroupBox(cxGroupBox2);
    filtreler->setObjectName(QStringLiteral("cxGroupBox1"));
    govde->addWidget(filtreler, 3);
    m_filtreler = std::make_unique<FiltreAlanlari>(filtreler);
    FiltreAlanlari& f = *m_filtreler;
    // One filter row: the box with its editors is laid out and then tied to the common enabling
    // handler. A new filter has to go through here, or its editors would not follow its box.
    const auto satir = [&](QCheckBox* k, const QList<QWidget*>& alanlar) {
        f.satir(k, alanlar);
        f.bagla(k, alanlar, this, [this] { chb_DepoKodClick(); });
    };
    // The bytes of toLatin1 live until the end of the statement, so the name pointer is good for
    // that call alone. The comma becomes the delimiter of each of these lists.
    const auto liste = [&](const QString& ad) {
        CheckCombo* c = f.isaretListesi(ad.toLatin1().constData(), {});
        c->setDelimiter(u',');
        return c;
    };

    chb_Tarih = f.kutu("chb_Tarih", QStringLiteral("Tarih"));
    Ed_Tarih1 = f.tarih("Ed_Tarih1");
    Ed_Tarih2 = f.tarih("Ed_Tarih2");
    // Both dates start at the same day and are kept as text. secim passes the text on, and the
    // service turns it into dates when a run begins.
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    Ed_Tarih1->setText(bugun);
    Ed_Tarih2->setText(bugun);
    satir(chb_Tarih, {Ed_Tarih1, Ed_Tarih2});
    chb_Cins = f.kutu("chb_Cins", QStringLiteral("Cins"));
    ccb_Cins = liste(QStringLiteral("ccb_Cins"));
    satir(chb_Cins, {ccb_Cins});
    // Each entry holds the addresses of two members, which the loop fills. The order here is the
    // order of the rows on the screen.
    const std::tuple<QCheckBox**, const char*, const char*, QLineEdit**, const char*> kodlar[] = {
        {&chb_DepoKod, "chb_DepoKod", "DepoKod", &Ed_DepoKod, "Ed_DepoKod"},
        {&chb_ModelKod, "chb_ModelKod", "ModelKod", &Ed_ModelKod, "Ed_ModelKod"},
        {&chb_CariNo, "chb_CariNo", "CariNo", &Ed_CariNo, "Ed_CariNo"},
        {&chbMt, "chbMt", "Mt", &EdtMt, "EdtMt"},
        {&ChbMagaza, "ChbMagaza", "Mağaza", &EdtMagaza, "EdtMagaza"}};
    // The titles go through fromUtf8 because "Mağaza" has a letter outside Latin-1. The edit names
    // must have an entry in kAramalar, since a pick on an unlisted name does nothing.
    for (const auto& [k, kAd, baslik, e, eAd] : kodlar) {
        *k = f.kutu(kAd, QString::fromUtf8(baslik));
        *e = f.secici(eAd, [this](QLineEdit* edit) { EdtPropertiesButtonClick(edit); });
        satir(*k, {*e});
    }
    // The object names count from 1 while the arrays count from 0: chbOk[0] is "chbOk1". The kept
    // settings are restored after the lists are filled in FormShow.
    for (int i = 0; i < 5; ++i) {
        chbOk[i] = f.kutu(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = liste(QStringLiteral("CbOk%1").arg(i + 1));
        satir(chbOk[i], {CbOk[i]});
    }
    const std::tuple<QCheckBox**, const char*, const char*, CheckCombo**, const char*> ozellikler[] = {
        {&ChbTema, "ChbTema", "Tema", &CbTema, "CbTema"},
        {&ChbSezon, "ChbSezon", "Sezon", &CbSezon, "CbSezon"},
        {&Chbkategori, "Chbkategori", "Kategori", &CbKategori, "CbKategori"}};
    // These titles are plain ASCII, so QLatin1String is enough. A title with a Turkish letter
    // would need fromUtf8, as in the loop above.
    for (const auto& [k, kAd, baslik, c, cAd] : ozellikler) {
        *k = f.kutu(kAd, QLatin1String(baslik));
        *c = liste(QLatin1String(cAd));
        satir(*k, {*c});
    }
    // The empty row after the last filter takes the spare height, so the filters stay together at
    // the top.
    f.izgara()->setRowStretch(f.izgara()->rowCount(), 1);

    auto* secenekler = new QGroupBox(cxGroupBox2);
    secenekler->setObjectName(QStringLiteral("cxGroupBox4"));
    auto* s = new QGridLayout(secenekler);
    govde->addWidget(secenekler, 2);
    // The service picks its statement by comparing these texts word for word with its table of
    // groupings. A reworded or translated item would match no grouping.
    const QStringList grup23{QStringLiteral("Cari No"), QStringLiteral("Model Kod"), QStringLiteral("Stok Kod"),
                             QStringLiteral("Cins"), kKarlilikHicbirsey};
    int sira = 0;
    // The label and its control share a row, and the counter moves on only after the second of
    // them. The control is returned so that it can be created and assigned in one expression.
    const auto secenek = [&](const char* etiket, QComboBox* c) {
        s->addWidget(new QLabel(QString::fromUtf8(etiket), secenekler), sira, 0);
        s->addWidget(c, sira++, 1);
        return c;
    };
    // "Mt" is offered for the first level alone, and "nothing" for the two lower levels alone, so
    // a run has a first level whenever an item is selected.
    cb_Grup1 = secenek("Grup 1", adliSecim(secenekler, "cb_Grup1",
                                           {QStringLiteral("Cari No"), QStringLiteral("Model Kod"),
                                            QStringLiteral("Stok Kod"), QStringLiteral("Cins"), QStringLiteral("Mt")}));
    cb_Grup2 = secenek("Grup 2", adliSecim(secenekler, "cb_Grup2", grup23));
    cb_Grup3 = secenek("Grup 3", adliSecim(secenekler, "cb_Grup3", grup23));
    // The position of the item, not its text, reaches the service as an index into kSiralar. Both
    // lists have to change together.
    cbSiralama1 = secenek("Sıralama", adliSecim(secenekler, "cbSiralama1",
                                                 {QStringLiteral("Kod/No"), QStringLiteral("Ünvan"),
                                                  QStringLiteral("Miktar"), QStringLiteral("Satış Tutar"),
                                                  QStringLiteral("Maliyet Tutar"), QStringLiteral("Kar Tutar"),
                                                  QStringLiteral("Satış Birim Fiyat"),
                                                  QStringLiteral("Maliyet Birim Fiyat"),
                                                  QStringLiteral("Kar Birim Fiyat"), QStringLiteral("Kar Oran")}));
    ccb_FiltreParaBirimi = new CheckCombo(secenekler);
    ccb_FiltreParaBirimi->setObjectName(QStringLiteral("ccb_FiltreParaBirimi"));
    ccb_FiltreParaBirimi->setDelimiter(u',');
    secenek("Filtre Para Birimi", ccb_FiltreParaBirimi);
    // a fixed list: the output currency names amount columns
    cb_DokumParaBirimi = secenek("Döküm Para Birimi", adliSecim(secenekler, "cb_DokumParaBirimi", {}));
    // The positions are the values of KarlilikCekirdegi::Kaynak: 0 purchases, 1 pre-cost, 2
    // production, 3 transfers. Inserting an item in the middle would shift the cost source of the
    // later ones.
    cb_Maliyet = secenek("Maliyet Hesabı", adliSecim(secenekler, "cb_Maliyet",
                                                      {QStringLiteral("Satın Almdan"), QStringLiteral("Ön Maliyetinden"),
                                                       QStringLiteral("Gerçekleşen Üretim Maliyetinden"),
                                                       QStringLiteral("Nakil Fiyatından")}));
    s->setRowStretch(sira, 1);

    // The entry for all currencies comes first and stands in the list even without a database
    // module.
    ccb_FiltreParaBirimi->addEntry(kHepsi, kHepsi);
    // Without the data module the kind list and the output currencies stay empty. The window still
    // opens, and BtnYazdirClick refuses the run.
    if (Dm) {
        // value gives an empty title where the list of titles is shorter than the list of codes,
        // so the code is still offered.
        for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            ccb_Cins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
        for (const QString& pb : std::as_const(Dm->SLParaBirimleri)) {
            cb_DokumParaBirimi->addItem(pb);
            ccb_FiltreParaBirimi->addEntry(pb, pb);
        }
    }
    // findText gives -1 when TL is not in the list, and the first currency is then taken. On an
    // empty list index 0 selects nothing.
    cb_DokumParaBirimi->setCurrentIndex(std::max(0, cb_DokumParaBirimi->findText(QStringLiteral("TL"))));

    lbKurEksik = kurEksikEtiketi(dxStatusBar1);
    // The columns exist before the first run, so calistir finds them and has just the rows to
    // clear.
    KarlilikMizanService::alanlar(mt_AnaSorgu);

    hepsiKuraliBagla(ccb_FiltreParaBirimi);
    // One handler serves the three buttons. The Tag is read at the press, not when the connection
    // is made.
    for (QPushButton* b : {BtnYazdir, cxButton1, BtnExcel})
        connectGuarded(b, &QPushButton::clicked, this, [this, b] { BtnYazdirClick(tagOf(b)); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // The boxes start unticked, so this first pass disables their editors.
    chb_DepoKodClick();
}

TFKarlilikMizan::~TFKarlilikMizan()
{
    // Undoes the registration made in FormShow, so that the registry does not keep a pointer to a
    // destroyed window.
    Screens::releaseInstance(kSinif, this);
}

// The order matters: the base's show, then the lists, the kept settings, the enabled states, and
// the depot right last. Fixing the depot after the restore keeps a stored depot code from
// replacing the one the user is bound to.
void TFKarlilikMizan::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    // the lists first, so the restore finds their items
    if (Dm)
        guarded([this] { ozellikListeleriniDoldur(*Dm, CbOk, CbTema, CbSezon, CbKategori); });
    guarded([this] { raporAyarlariniOku(this, kBolum); }, QStringLiteral("Rapor filtreleri okunamadı."));
    // The restore may have changed the boxes, so the editors are brought into line once more.
    chb_DepoKodClick();
    // a user allowed one depot runs on it, without the edit
    if (Dm)
        Dm->setKartVisibleAndValue(Ed_DepoKod, QStringLiteral("DEPO"), nullptr, nullptr);
}

void TFKarlilikMizan::FormClose()
{
    // The controls are read before the base closes the window, and under a guard of their own, so
    // the base's close is a separate step.
    guarded([this] { raporAyarlariniYaz(this, kBolum); }, QStringLiteral("Rapor filtreleri kaydedilemedi."));
    TFBaseRaporDialog::FormClose();
}

// In spite of its name this is the common handler of the filter boxes, and it refreshes the rows
// together rather than the depot's alone.
void TFKarlilikMizan::chb_DepoKodClick()
{
    m_filtreler->etkinlestir();
}

// Finds the entry of the edit by its object name and opens the list with its statement. The chosen
// value goes back into the same edit. For an edit without an entry the loop runs out and nothing
// opens.
void TFKarlilikMizan::EdtPropertiesButtonClick(QLineEdit* edit)
{
    for (const Arama& a : kAramalar) {
        if (edit->objectName() != QLatin1String(a.edit))
            continue;
        QString sql = QLatin1String(a.sql);
        // The rights are read at each pick, so the list offers the depots the user may see at that
        // moment.
        if (edit == Ed_DepoKod)
            sql += depoYetkisiOku(*Dm, QStringLiteral("depokod"));
        ListeleDevAlana(edit, sql, QLatin1String(a.alan), QLatin1String(a.genislik));
        return;
    }
}

// Copies the controls into plain values, so the run does not read the window while it is working.
// Groups travel as texts, while order and cost travel as positions.
KarlilikMizanSecimi TFKarlilikMizan::secim() const
{
    KarlilikMizanSecimi s;
    s.modelKod = isaretliMetin(chb_ModelKod, Ed_ModelKod);
    // a depot fixed by the rights hides the edit and always filters
    if (chb_DepoKod->isChecked() || Ed_DepoKod->isHidden())
        s.depoKod = Ed_DepoKod->text();
    // Taken whether or not the box is ticked: the transfer cost is averaged over this depot even
    // when the rows are not filtered by it. With an unticked box and "D1" in the edit, rows of
    // other depots are still read but costed by transfers into D1.
    s.depoMetni = Ed_DepoKod->text();
    s.cariNo = isaretliMetin(chb_CariNo, Ed_CariNo);
    s.mt = isaretliMetin(chbMt, EdtMt);
    s.magaza = isaretliMetin(ChbMagaza, EdtMagaza);
    s.cins = isaretliKodlar(chb_Cins, ccb_Cins);
    // The displayed titles are for the filter summary, while the codes above do the filtering.
    s.cinsMetni = ccb_Cins->displayText();
    for (int i = 0; i < 5; ++i)
        s.ok[i] = isaretliKodlar(chbOk[i], CbOk[i]);
    s.tema = isaretliKodlar(ChbTema, CbTema);
    s.sezon = isaretliKodlar(ChbSezon, CbSezon);
    s.kategori = isaretliKodlar(Chbkategori, CbKategori);
    s.filtrePB = ccb_FiltreParaBirimi->checkedCodes();
    s.tarih = chb_Tarih->isChecked();
    s.tarih1 = Ed_Tarih1->text();
    s.tarih2 = Ed_Tarih2->text();
    s.grup1 = cb_Grup1->currentText();
    s.grup2 = cb_Grup2->currentText();
    s.grup3 = cb_Grup3->currentText();
    s.siralama = cbSiralama1->currentIndex();
    s.dokumPB = cb_DokumParaBirimi->currentText();
    s.maliyet = cb_Maliyet->currentIndex();
    return s;
}

// The order of a run: choose the template if it is to be printed, compute, keep the summary, leave
// on a refused or cancelled run, then show the missing-rate count and produce the output. The
// early template check spares the user a long computation that could not be printed.
void TFKarlilikMizan::BtnYazdirClick(int tag)
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    // A Tag outside 0 to 2 is brought to the nearest end, so the cast gives one of the three
    // outputs.
    const auto cikti = KarlilikCikti(std::clamp(tag, 0, 2));
    // the report starts from its template; without it nothing is printed
    QString sablon;
    if (cikti == KarlilikCikti::Yazdir) {
        sablon = TFOnizleme::sablonDosyasi(kSablon);
        if (sablon.isEmpty())
            throw Abort();
    }
    // Cleared before the run, so a refused, cancelled or failed one does not keep the count of the
    // run before.
    lbKurEksik->clear();
    const KarlilikMizanSecimi s = secim();
    KarlilikMizanSonucu sonuc;
    try {
        // The progress window lives in this block only and is gone before a message or a preview
        // opens. Its answer goes back to calistir as the sign to go on.
        IslemIlerleme ilerleme(QStringLiteral("Karlılık mizanı hazırlanıyor..."), this);
        sonuc = KarlilikMizanService(*Dm).calistir(s, cikti, mt_AnaSorgu,
                                                   [&ilerleme](int i, int n) { return ilerleme(i, n); });
    } catch (...) {
        // After a failure the table is left empty, so no rows of a broken run remain behind the
        // window. The error then goes on to the caller.
        mt_AnaSorgu.clear();
        throw;
    }
    // Kept in members because raporuHazirla reads them later. They are replaced even when the run
    // is then refused or cancelled, and in both cases the table is empty.
    STFiltre = sonuc.STFiltre;
    grupHeader2 = sonuc.grupHeader2;
    if (sonuc.durum == KarlilikMizanSonucu::Durum::SorguYok) {
        Dialogs::showMessage(QStringLiteral("Bu gruplama seçenekleri ile rapor oluşturulamaz"));
        return;
    }
    if (sonuc.durum == KarlilikMizanSonucu::Durum::Iptal)
        return;   // nothing of a cancelled run goes out
    KurEksigi eksik;
    eksik.ekle(sonuc.eksik);
    // Has to be set before the output, as raporuHazirla copies the text of this label into the
    // report.
    lbKurEksik->setText(eksik.metin());

    switch (cikti) {
    case KarlilikCikti::Grafik: {
        TFPasta p(this);
        pastayiCiz(p, KarlilikMizanService::pasta(mt_AnaSorgu, s.grup1, STFiltre));
        p.exec();
        break;
    }
    case KarlilikCikti::Excel: {
        // The folder and the file name are joined as they are, so the folder has to end with its
        // separator. The configured folder goes before the default one.
        const QString veri = !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
        TFOnizleme::dosyaAcici()(
            raporKitabiYaz(KarlilikMizanService::kitap(mt_AnaSorgu), veri + QStringLiteral("KarlilikMizan.xlsx")));
        break;
    }
    case KarlilikCikti::Yazdir: {
        TFOnizleme o(this);
        o.frxReport1.load(sablon);
        // The template is loaded before this call, because the texts, bands and dataset set there
        // belong to objects of the template.
        raporuHazirla(o.frxReport1);
        o.frxReport1.prepare();   // template errors show here, before the preview opens
        o.Tip = kSablon;
        o.disaAktarimlariGoster(true);
        TFOnizleme::gosterici()(o);
        break;
    }
    }
}

// Fills a loaded template from the members of the last run and changes none of them. The caller
// prepares the report afterwards.
void TFKarlilikMizan::raporuHazirla(report::Report& r) const
{
    r.setDataset(QStringLiteral("frxDBDataset1"), mt_AnaSorgu);
    r.setText(QStringLiteral("FiltreMemo"), STFiltre.join(u'\n'));
    r.setVisible(QStringLiteral("GrupHeader1"), true);
    r.setVisible(QStringLiteral("GrupHeader2"), grupHeader2);
    // The detail band is hidden and the group bands carry the figures. The totals below are still
    // summed from the detail columns, since the group columns repeat on each row of a group and
    // would be counted several times.
    r.setVisible(QStringLiteral("MasterData1"), false);
    // the per-unit totals over the quantity's sum
    double miktar = 0, maliyet = 0, satis = 0, kar = 0;
    // An amount without its rate is empty and adds 0 here, while its quantity still counts.
    for (int i = 0; i < mt_AnaSorgu.rowCount(); ++i) {
        miktar += mt_AnaSorgu.value(i, QStringLiteral("DetMiktar")).toDouble();
        maliyet += mt_AnaSorgu.value(i, QStringLiteral("MDetTutar")).toDouble();
        satis += mt_AnaSorgu.value(i, QStringLiteral("DetTutar")).toDouble();
        kar += mt_AnaSorgu.value(i, QStringLiteral("KDetTutar")).toDouble();
    }
    const QString bicim = QStringLiteral("###,##0.00");
    // The totals are divided, not the unit prices averaged: 10 pieces for 200 and 30 for 400 give
    // 600 / 40 = 15,00. Averaging 20 and 13,33 would give 16,67. A quantity of 0 gives 0.
    const auto birimi = [&](double t) { return fmt::formatFloat(bicim, miktar == 0 ? 0.0 : t / miktar); };
    // The same three figures go to two sets of text objects, whose names differ in the prefix
    // alone, such as OzetDetBF and SayfaDetBF.
    for (const QString& bolge : {QStringLiteral("Ozet"), QStringLiteral("Sayfa")}) {
        r.setText(QStringLiteral("%1MDetBF").arg(bolge), birimi(maliyet));
        r.setText(QStringLiteral("%1DetBF").arg(bolge), birimi(satis));
        r.setText(QStringLiteral("%1KDetBF").arg(bolge), birimi(kar));
    }
    r.setVariable(QStringLiteral("KurEksik"), lbKurEksik->text());
}

void TFKarlilikMizan::BtnDuzenleClick()
{
    // The edited template is the one BtnYazdirClick asks for, so a change shows in the next
    // printed report.
    TFOnizleme::sablonuDuzenle(kSablon, this);
}

} // namespace talvo
