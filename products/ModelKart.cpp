// The model card: kind choice, showing and closing, the modes, loading, saving and deletion.
#include "products/ModelKart.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "products/ModelKartBarkod.h"
#include "products/ModelKartIslemler.h"
#include "products/ModelKartKopya.h"
#include "products/ModelKartYazdir.h"
#include "products/ModelKartResim.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "products/NitelikOrtak.h"
#include "shell/Screens.h"

#include "products/MaliyetSayfasi.h"
#include "shell/FormAraclari.h"

#include <QCursor>
#include <QDialog>
#include <memory>
#include <QMenu>

namespace talvo {

namespace {

constexpr int kFormNo = 151400;
constexpr int kTutarYetki = 271000;   // may see costs and amounts
constexpr int kBFYetki = 273000;      // may see the cost sheet's unit prices

const QString kTL = QStringLiteral("TL");

// Text that is no number raises ConvertError. kaydetKontrol uses this to find the wrong field
// before kartVerisi reads the same ones.
double sayiOku(const QLineEdit* e)
{
    return fmt::parseAmount(e->text().trimmed());
}

// Zero becomes an empty field, so a price of 0 and a price not given look alike on the card.
QString sayiYaz(double v)
{
    return v == 0 ? QString() : fmt::floatToStr(v);
}

// A text missing from the list is still shown in an editable combo. A fixed one is set to no
// selection, so the choice of the card shown before does not remain.
void secCombo(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(text);
    else
        c->setCurrentIndex(-1);
}

void listeDoldur(QComboBox* c, const QStringList& items)
{
    // The current text is saved before clear and chosen again afterwards, so refilling a list does
    // not lose what the card shows.
    const QString simdi = c->currentText();
    c->clear();
    c->addItems(items);
    secCombo(c, simdi);
}

// Joins the codes of the ticked entries with commas, as asortikalipno is stored: ticks on A1 and
// B2 give "A1,B2". The code is taken from UserRole because the visible text may also contain a
// name.
QString isaretliler(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            s << l->item(i)->data(Qt::UserRole).toString();
    return s.join(u',');
}

// Sets each entry to ticked or unticked, so an empty list clears them all. A code without an entry
// is passed over.
void isaretle(QListWidget* l, const QStringList& kodlar)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(kodlar.contains(l->item(i)->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                               : Qt::Unchecked);
}

} // namespace

TFModelKart::TFModelKart(QWidget* parent)
    : TFBaseHareket(parent), maliyet(new MaliyetSayfasi(this)), mtKK(new MemTable(this)), qHafiza(new MemTable(this)),
      m_servis(*Dm)
{
    // The layout hafizaOku fills when a day is chosen in cbHafizaTarih.
    qHafiza->addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    for (const char* f : {"Baslik", "Unsur", "Kod"})
        qHafiza->addField(QString::fromLatin1(f));
    qHafiza->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("BF"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("PB"));
    qHafiza->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("DTutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("Unvan"));
    setObjectName(QStringLiteral("FModelKart"));
    setWindowTitle(QStringLiteral("MODELKART"));
    Tag = kFormNo;
    resize(1100, 720);
    // The quality criteria: kaliteDoldur fills them from the chosen template and kaliteYaz stores
    // them with the card.
    mtKK->setObjectName(QStringLiteral("mtKK"));
    mtKK->addField(QStringLiteral("UnsurAdi"));
    mtKK->addField(QStringLiteral("Varsayilan"), QMetaType(QMetaType::Int), QStringLiteral("###,##0"));
    mtKK->addField(QStringLiteral("Birim"));
    mtKK->addField(QStringLiteral("Zorunlu"), QMetaType(QMetaType::Bool));
    mtKK->addField(QStringLiteral("Minimum"), QMetaType(QMetaType::Int));
    mtKK->addField(QStringLiteral("Maximum"), QMetaType(QMetaType::Int));

    // The connections below use the widgets of the pages, so the pages have to be built first.
    sayfalariKur();
    izgaralariBagla();

    const QString hata = QStringLiteral("İşlem başarısız.");
    connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); }, hata);
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(cbCinsKod, &QComboBox::activated, this, [this] { cbCinsKodPropertiesCloseUp(); });
    connectGuarded(cbKalite, &QComboBox::activated, this, [this] { cbKalitePropertiesCloseUp(); });
    connectGuarded(edtModelKod, &QLineEdit::editingFinished, this, [this] { edtModelKodExit(); });
    connectGuarded(EdtTarih, &QLineEdit::editingFinished, this, [this] { EdtTarihExit(); });
    connectGuarded(cbHafizaTarih, &QComboBox::activated, this, [this] { cbHafizaTarihPropertiesCloseUp(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(BtnModelKodAra, &QToolButton::clicked, this, [this] {
        // A code can be picked only for a new card; in the other modes the code names the card on
        // screen.
        if (glbDurum != Ekle)
            return;
        if (arabulKayitli(*Dm, objectName() + QStringLiteral(".edtModelKod"),
                          QStringLiteral("select modelkod, unvan from sss_kr_modelkart where cinskod = %1")
                                  .arg(sqlQuote(cbCinsKod->currentText())),
                          QStringLiteral("ModelKod"), QStringLiteral("100,120"), edtModelKod->text()))
            edtModelKod->setText(Dm->gvListeleReturn1);
        edtModelKod->setFocus();
    });
    // the consumption per station gets the model and the material models its cost sheet names
    connectGuarded(BtnSarf, &QToolButton::clicked, this, [this] {
        // The screen is created by its name and fed through dynamic properties, so its class need
        // not be known here. The pointer owns it and deletes it once the modal showing is over.
        std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFIstasyonSarf"), this));
        if (!w) {
            Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Sarf Malzemeleri")));
            return;
        }
        QStringList kumas;
        // Takes the codes of the three material groups in this order, each code once and blanks
        // left out; the general expenses of group G are not included.
        for (const char* tip : {"H", "Y", "A"}) {
            const MemTable* t = maliyet->grup(QLatin1String(tip));
            for (int r = 0; r < t->rowCount(); ++r) {
                const QString kod = t->value(r, QStringLiteral("Kod")).toString().trimmed();
                if (!kod.isEmpty() && !kumas.contains(kod))
                    kumas << kod;
            }
        }
        // The properties are set before the dialog is shown, so the screen has them when it opens.
        w->setProperty("ModelKod", edtModelKod->text().trimmed());
        w->setProperty("StokCinsi", CinsKod);
        w->setProperty("Kumas", kumas);
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            nitelik::modalGoster(d);
    });
    new ModelKartKopya(this);   // the copy menu and the sample lookup
    new ModelKartBarkod(this);   // the barcode button and the assortment field
    new ModelKartResim(this);    // the picture slots
    connectGuarded(cxImage1, &QToolButton::clicked, this, [this] { lb_wizardClick(); });
    // the print menu of a shown card: the card and its sewing instruction
    pmYazdir = new QMenu(this);
    pmYazdir->setObjectName(QStringLiteral("pmYazdir"));
    new ModelKartYazdir(this);     // the card's print and its template
    new ModelKartIslemler(this);   // wizard, counts, accounts, openers, navigation, attachments
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] {
        if (glbDurum == Gozat)
            pmYazdir->popup(QCursor::pos());
    });
    for (auto [izgara, bolum] : {std::pair{dbgTVIstasyon, "ModelKartIst"}, {dbgHamMaddeDBTV, "ModelKartHm"},
                                 {dbgYardimciDBTV, "ModelKartYm"}, {dbgAmbalajDBTV, "ModelKartAm"},
                                 {dbgGenelGiderDBTV, "ModelKartGg"}})
        izgaraDuzeni(izgara, QLatin1String(bolum));
}

TFModelKart::~TFModelKart() = default;

// ---- kind choice ---------------------------------------------------------------------

void TFModelKart::cbCinsKodPropertiesCloseUp()
{
    // Rebuilds what depends on the kind: cost rows, stations, pick lists, special code fields and
    // quality templates. BtnEkleClick and KayitOku call it too, after setting the combo, because
    // changing the index in code does not emit activated.
    const QString cins = cbCinsKod->currentText();
    // AutoEdit is up while KayitOku loads a card. That card brings its own code and kind, so no
    // new code may be suggested over it.
    if (!AutoEdit) {
        CinsKod = cins;
        if (Dm->SiraliModelKod == 1)
            edtModelKod->setText(m_servis.kodOner(cins));
    }
    // Marks the cell changes below as made by the form, not typed. The guard lowers the flag even
    // when a query throws.
    m_icDegisim = true;
    const auto son = qScopeGuard([this] { m_icDegisim = false; });
    maliyet->temizle();
    m_sablon = m_servis.maliyetSablonu(cins);
    QStringList yardimci{QString()}, ambalaj{QString()};
    for (const MaliyetSablonSatiri& s : m_sablon) {
        // A template row with its amount already worked out: Miktar 2 and BF 12.5 give Tutar 25.
        // The blank row below starts with zeros in TL instead.
        const QVariantMap dolu{{QStringLiteral("Unsur"), s.unsur},   {QStringLiteral("Kod"), s.kod},
                               {QStringLiteral("Miktar"), s.miktar}, {QStringLiteral("BF"), s.bf},
                               {QStringLiteral("PB"), s.pb},         {QStringLiteral("Tutar"), s.miktar * s.bf}};
        const QVariantMap bos{{QStringLiteral("PB"), kTL}, {QStringLiteral("OncekiPB"), kTL}, {QStringLiteral("Miktar"), 0.0},
                              {QStringLiteral("BF"), 0.0}, {QStringLiteral("Tutar"), 0.0}};
        // H and G rows are taken over with the template's values. Y and A rows are added blank,
        // one per template line, and their Unsur texts go to the pick list so the user chooses
        // which to fill.
        if (s.unsurtip == QLatin1String("H")) {
            QVariantMap m = dolu;
            m.insert(QStringLiteral("OncekiPB"), s.pb);
            m.insert(QStringLiteral("Oncelik"), false);
            maliyet->mtHamMadde->appendRow(m);
        } else if (s.unsurtip == QLatin1String("G")) {
            maliyet->mtGenelGider->appendRow(dolu);
        } else if (s.unsurtip == QLatin1String("Y")) {
            yardimci << s.unsur;
            maliyet->mtYardimci->appendRow(bos);
        } else if (s.unsurtip == QLatin1String("A")) {
            ambalaj << s.unsur;
            maliyet->mtAmbalaj->appendRow(bos);
        }
    }
    dbgYardimciDBTV->columnByField(QStringLiteral("Unsur"))->setPickList(yardimci);
    dbgAmbalajDBTV->columnByField(QStringLiteral("Unsur"))->setPickList(ambalaj);

    const QStringList istasyonlar = m_servis.istasyonlar(cins);
    // Called once for each station of the kind; the station names themselves are offered in the
    // pick lists set next, after an empty entry that clears a choice.
    for (int i = 0; i < istasyonlar.size(); ++i)
        maliyet->istasyonEkle();
    const QStringList secim = QStringList{QString()} + istasyonlar;
    dbgTVIstasyon->columnByField(QStringLiteral("Istasyon"))->setPickList(secim);
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV})
        g->columnByField(QStringLiteral("Istasyon"))->setPickList(secim);

    const OzelKodlar ok = m_servis.ozelKodlar(cins);
    // The kind uses the first ok.sayi of the five fields: with 2, the fields 0 and 1 are shown and
    // 2 to 4 hidden.
    for (int i = 0; i < 5; ++i) {
        const bool goster = i < ok.sayi;
        LbOk[i]->setVisible(goster);
        CbOk[i]->setVisible(goster);
        if (goster) {
            // The two leading spaces match the indent FormShow gives the labels; it leaves a text
            // alone that already has them.
            LbOk[i]->setText(QStringLiteral("  ") + ok.baslik[i]);
            listeDoldur(CbOk[i], ok.degerler[i]);
        }
    }

    cbKalite->clear();
    // Entry 0 is blank and stands for no template, which is why the code that reads this combo
    // tests for an index above 0.
    cbKalite->addItems(QStringList{QString()} + m_servis.kaliteKaliplari(cins));
    cbKalite->setCurrentIndex(0);
    // Comes last because the totals need the finished cost rows.
    maliyet->Hesapla();
}

void TFModelKart::cbKalitePropertiesCloseUp()
{
    if (cbKalite->currentIndex() <= 0)
        return;
    m_servis.kaliteDoldur(edtModelKod->text().trimmed(), CinsKod, cbKalite->currentText(), *mtKK);
}

// ---- show and close ------------------------------------------------------------------

void TFModelKart::secimListeleriniDoldur()
{
    listeDoldur(CbTema, m_servis.secimListesi(QStringLiteral("sss_pr_tema")));
    listeDoldur(CbSezon, m_servis.secimListesi(QStringLiteral("sss_pr_sezon")));
    listeDoldur(CbKategori, m_servis.secimListesi(QStringLiteral("sss_pr_kategori")));
    listeDoldur(cbMarka, m_servis.secimListesi(QStringLiteral("sss_pr_marka")));
    listeDoldur(cbTedarikci, m_servis.secimListesi(QStringLiteral("sss_pr_tedarikci")));
    // This and the assortment list are rebuilt with nothing ticked, so the lists have to be filled
    // before KayitOku sets a card's ticks.
    cbPazarYeri->clear();
    for (const QString& p : m_servis.pazarYerleri()) {
        auto* item = new QListWidgetItem(p, cbPazarYeri);
        item->setData(Qt::UserRole, p);
        item->setCheckState(Qt::Unchecked);
    }
    EdtAsorti->clear();
    for (const auto& [kod, unvan] : m_servis.asortiKaliplari()) {
        auto* item = new QListWidgetItem(kod + QStringLiteral(" : ") + unvan, EdtAsorti);
        // The code is kept apart from the visible "code : name" text, because isaretliler and
        // isaretle work on codes.
        item->setData(Qt::UserRole, kod);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFModelKart::FormShow()
{
    TFBaseHareket::FormShow();
    cbCinsKod->clear();
    cbCinsKod->addItems(Dm->SLCinsList_Kod);
    // No kind is chosen at first; BtnEkleClick or KayitOku sets one.
    cbCinsKod->setCurrentIndex(-1);
    // Amounts and unit prices hang on separate rights, so a user may see one without the other.
    const bool tutar = Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kTutarYetki);
    const bool bf = Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kBFYetki);
    if (auto* kutu = findChild<QWidget*>(QStringLiteral("gbTutarlar")))
        kutu->setVisible(tutar);
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV, dbgGenelGiderDBTV, dbgTVIstasyon}) {
        g->columnByField(QStringLiteral("Tutar"))->setVisible(tutar);
        // The station grid is left out, so BF is looked up only in the four cost grids.
        if (g != dbgTVIstasyon)
            g->columnByField(QStringLiteral("BF"))->setVisible(bf);
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        // The test keeps the indent from growing each time the form is shown.
        if (!l->text().startsWith(QLatin1String("  ")))
            l->setText(QStringLiteral("  ") + l->text());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    secimListeleriniDoldur();
    // Starting rates only; EdtTarihExit replaces them with the rates for the card's date.
    maliyet->KurSatisUsd = Dm->KurSatisUsd;
    maliyet->KurSatisEur = Dm->KurSatisEur;
    // Comes last because the load chooses entries in the lists and uses the rates prepared above.
    if (!DefaultKartNo.isEmpty())
        KayitOku(DefaultKartNo);
}

void TFModelKart::FormClose()
{
    TFBaseHareket::FormClose();
    // other screens see new and changed cards
    Dm->FillModelKodList();
    Dm->FillStokKodList();
}

// ---- modes ---------------------------------------------------------------------------

void TFModelKart::temizleKart()
{
    // The steps below depend on glbDurum, so callers change the mode before they call this.
    Temizle(this);
    // stations are appended only, the totals grid has its three fixed rows
    dbgTVIstasyon->setDeleteAllowed(false);
    dbgTVToplam->setInsertAllowed(false);
    dbgTVToplam->setDeleteAllowed(false);
    maliyet->ToplamDoldur();
    // In Gozat and Degistir the ticks and the shown code are kept here: a change starts from the
    // card on screen, and KayitOku sets them itself after this call.
    if (glbDurum == Bos || glbDurum == Ekle) {
        isaretle(EdtAsorti, {});
        isaretle(cbPazarYeri, {});
        CbVitrin->setCurrentIndex(-1);
        LbModelKod->clear();
    }
    // The tick lists can be changed only while the card is being written; otherwise a click could
    // alter ticks that nobody saves.
    const bool yazilir = glbDurum == Ekle || glbDurum == Degistir;
    for (QListWidget* l : {EdtAsorti, cbPazarYeri})
        l->setEnabled(yazilir);
}

void TFModelKart::BtnEkleClick()
{
    DurumDegistir(QStringLiteral("Ekle"));
    // A new card is filled by the user, so choosing a kind has to set CinsKod and may suggest a
    // code.
    AutoEdit = false;
    temizleKart();
    EdtTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtSaat->setText(fmt::shortTimeToStr(TDm::GetSqlTime()) + QStringLiteral(":00"));
    cbAktif->setChecked(true);
    // Must come before EdtTarihExit, which insists on a USD or EUR rate only when the total in
    // that currency is not zero.
    maliyet->mal_toptutar = {};
    EdtTarihExit();   // the new card's rates (asked for only when its totals need them)
    OKaynakHareketNo.clear();
    mtKK->clear();
    pg->setCurrentIndex(0);
    for (QComboBox* c : pb)
        c->setCurrentIndex(0);
    // The kind of the card saved last, written by BtnKaydetClick. If the list no longer has it,
    // findText gives -1, no kind is selected and the template is not loaded.
    const QString hatirlanan = IniFile(formsIniPath()).readString(QStringLiteral("ModelKart"), QStringLiteral("CinsKod"));
    const int i = cbCinsKod->findText(hatirlanan);
    cbCinsKod->setCurrentIndex(i);
    if (i >= 0)
        cbCinsKodPropertiesCloseUp();
    edtModelKod->setFocus();
    EdtResim->clear();
    eresim2.clear();
    eresim3.clear();
    eresim4.clear();
    EdtSeri->setText(QStringLiteral("1"));
}

void TFModelKart::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    DurumDegistir(QStringLiteral("Degistir"));
    temizleKart();
}

void TFModelKart::BtnVazgecClick()
{
    DurumDegistir(QStringLiteral("Bos"));
    temizleKart();
}

void TFModelKart::BtnCikisClick()
{
    close();
}

void TFModelKart::edtModelKodExit()
{
    const QString kod = edtModelKod->text().trimmed();
    // Only a new card is checked, since in the other modes the code belongs to the stored card. A
    // successful load moves the form to Gozat and replaces what was typed.
    if (glbDurum != Ekle || kod.isEmpty() || !m_servis.modelVarMi(kod))
        return;
    // a stored code shows that model; a failing load leaves the new card as it is
    try {
        KayitOku(kod);
    } catch (const Error&) {
    }
}

void TFModelKart::hesapUnvanlari()
{
    // Pairs each account field with the label for its name. A blank account empties the label, so
    // the name from the card shown before does not stay.
    const std::pair<QLineEdit*, QLabel*> ciftler[] = {{EdtAlisHesapNo, LbAlisHesapUnvan},
                                                      {EdtAlisIskontoHesapNo, LbAlisIskontoHesapUnvan},
                                                      {EdtSatisHesapNo, LbSatisHesapUnvan},
                                                      {EdtSatisIskontoHesapNo, LbSatisIskontoHesapUnvan}};
    for (const auto& [e, lb] : ciftler) {
        const QString no = e->text().trimmed();
        lb->setText(TDm::BosHesapNo(no) ? QString() : Dm->GetTumHesapPlani(no));
    }
}

// ---- load ----------------------------------------------------------------------------

bool TFModelKart::KayitOku(const QString& Kart_no)
{
    ModelKartVerisi v;
    // The card is read into v before the mode or fields change, so an unknown code costs the form
    // no more than its assortment ticks.
    if (!m_servis.modelOku(Kart_no, v)) {
        isaretle(EdtAsorti, {});
        return false;
    }
    // Raised before the kind is set up below, so cbCinsKodPropertiesCloseUp leaves CinsKod and the
    // code alone. The guard lowers it on a throw as well.
    AutoEdit = true;
    const auto son = qScopeGuard([this] { AutoEdit = false; });
    DurumDegistir(QStringLiteral("Gozat"));
    temizleKart();
    CinsKod = v.cinskod;
    cbCinsKod->setCurrentIndex(cbCinsKod->findText(v.cinskod));
    // A kind missing from the list is added, so the card shows its own kind and a later save does
    // not store an empty one.
    if (cbCinsKod->currentIndex() < 0) {
        cbCinsKod->addItem(v.cinskod);
        cbCinsKod->setCurrentIndex(cbCinsKod->count() - 1);
    }
    // Has to run before the card's values are set: it refills the special code and quality lists
    // and puts in template cost rows, which the stored data then follows.
    cbCinsKodPropertiesCloseUp();
    edtModelKod->setText(v.modelkod);
    LbModelKod->setText(v.modelkod);
    EdtModelUnvan->setText(v.unvan);
    EdtTarih->setText(v.tasarimtarihi.isValid() ? fmt::dateToStr(v.tasarimtarihi) : QString());
    EdtSaat->setText(v.saat.isValid() ? fmt::shortTimeToStr(v.saat) + QStringLiteral(":00") : QString());
    secCombo(cbOlcuBirimi, v.olcu_birimi);
    EdtAciklama->setPlainText(v.aciklama);
    EdtResim->setText(v.resim[0]);
    eresim2 = v.resim[1];
    eresim3 = v.resim[2];
    eresim4 = v.resim[3];
    resimler->kartYuklendi();
    cbAktif->setChecked(v.aktif == 1);
    DikimTalimati = v.dikimtalimati;
    chbDikim->setChecked(v.dikimtalimati == 1);
    EdtRafOmru->setText(sayiYaz(v.rafomru));
    EdtSeri->setText(v.seriadet);
    // The special codes are chosen only now, when their lists hold the values of this kind.
    for (int i = 0; i < 5; ++i) {
        secCombo(CbOk[i], v.ok[i]);
        EdtAlisFiyat[i]->setText(sayiYaz(v.alisfiyat[i]));
        EdtSatisFiyat[i]->setText(sayiYaz(v.satisfiyat[i]));
        EdtTaksitFiyat[i]->setText(sayiYaz(v.taksitfiyat[i]));
        secCombo(pb[i], v.pb[i]);
    }
    // Undoes the comma list made by isaretliler; skipping empty parts turns an empty text into no
    // codes.
    isaretle(EdtAsorti, v.asortikalipno.split(u',', Qt::SkipEmptyParts));
    isaretle(cbPazarYeri, m_servis.modelPazarYerleri(v.modelkod));
    EdtYikama->setText(v.yikamatalimati);
    mmo_HamMadde->setPlainText(v.mmohammadde);
    mmo_HamMaddeEng->setPlainText(v.mmohammaddeeng);
    EdtAlisHesapNo->setText(v.hesap[0]);
    EdtAlisIskontoHesapNo->setText(v.hesap[1]);
    EdtSatisHesapNo->setText(v.hesap[2]);
    EdtSatisIskontoHesapNo->setText(v.hesap[3]);
    hesapUnvanlari();
    EdtNumune->setText(v.numunekod);
    OKaynakHareketNo = v.okaynakhareketno;
    secCombo(CbSezon, v.sezon);
    secCombo(CbKategori, v.kategori);
    secCombo(CbTema, v.tema);
    MemUrunAciklamasi->setPlainText(v.urunaciklamasi);
    secCombo(cbMarka, v.marka);
    EdtDesi->setText(sayiYaz(v.desi));
    // sayiYaz would turn 0 into an empty text, but a rate of 0 is a real choice and a blank one is
    // saved as DefaultKdvOran, so zero is written out.
    secCombo(cbKdv, v.kdv == 0 ? QStringLiteral("0") : fmt::floatToStr(v.kdv));
    secCombo(cbGarantiSuresi, QString::number(v.garantisuresi));
    secCombo(cbCinsiyet, v.cinsiyet);
    secCombo(cbYasGrubu, v.yasgrubu);
    secCombo(cbTedarikci, v.tedarikci);
    EdtOnYazi->setText(v.onyazi);
    chbInternetSatis->setChecked(v.internetsatis == 1);
    // An index outside the combo's entries shows no choice.
    CbVitrin->setCurrentIndex(v.vitrin >= 0 && v.vitrin < CbVitrin->count() ? v.vitrin : -1);
    epastal1 = v.epastal1;
    epastal2 = v.epastal2;
    edikim = v.edikim;

    m_icDegisim = true;
    // The stored totals go in before EdtTarihExit because they decide which rates are required.
    // The cost rows are read after that, with the rates already set.
    maliyet->mal_toptutar = {v.mal_toptutar[0], v.mal_toptutar[1], v.mal_toptutar[2]};
    EdtTarihExit();
    m_servis.KayitOkuMaliyet(v.modelkod, v.cinskod, *maliyet);
    for (int g = 0; g < 3; ++g) {
        MemTable* t = maliyet->grupAt(g);
        // A loaded row starts with its previous currency equal to its present one, so it does not
        // look like a row whose currency was changed.
        for (int r = 0; r < t->rowCount(); ++r)
            t->setValue(r, QStringLiteral("OncekiPB"), t->value(r, QStringLiteral("PB")));
    }
    m_icDegisim = false;

    // the criteria of the card shown before are not this model's
    mtKK->clear();
    const int k = cbKalite->findText(v.kalitekalip);
    // An index above 0 rules out both -1, a template the kind no longer has, and 0, the blank
    // entry. The call then needs the code and kind set above.
    if (!v.kalitekalip.isEmpty() && k > 0) {
        cbKalite->setCurrentIndex(k);
        cbKalitePropertiesCloseUp();
    }
    cbHafizaTarih->clear();
    cbHafizaTarih->addItem(QString());
    // The date itself is kept as item data, so choosing a day needs no parsing of the shown text.
    for (const QDate& d : m_servis.hafizaGunleri(v.modelkod))
        cbHafizaTarih->addItem(fmt::dateToStr(d), d);
    qHafiza->clear();
    return true;
}

void TFModelKart::EdtTarihExit()
{
    try {
        // Only tests whether the text is a date; the value is not used here.
        fmt::strToDate(EdtTarih->text());
    } catch (const ConvertError&) {
        return;   // no date yet
    }
    // Outside 0 to 4 the rates stay as they are and the totals are not refreshed here.
    if (Dm->MetaKartKurTipi < 0 || Dm->MetaKartKurTipi > 4)
        return;
    // a rate the card's totals need is asked for; one they do not need may stay unknown
    maliyet->KurSatisUsd = kartKuru(QStringLiteral("USD"), maliyet->mal_toptutar[1] != 0);
    maliyet->KurSatisEur = kartKuru(QStringLiteral("EUR"), maliyet->mal_toptutar[2] != 0);
    maliyet->ToplamDoldur();
}

void TFModelKart::cbHafizaTarihPropertiesCloseUp()
{
    // Entry 0 is the blank one, so history is read only for a stored card with a day chosen.
    if (glbDurum != Gozat || cbHafizaTarih->currentIndex() <= 0)
        return;
    m_servis.hafizaOku(edtModelKod->text().trimmed(), cbHafizaTarih->currentData().toDate(), maliyet->KurSatisUsd,
                       maliyet->KurSatisEur, *qHafiza);
}

// ---- save ----------------------------------------------------------------------------

ModelKartVerisi TFModelKart::kartVerisi() const
{
    // Collects the form into one value for the service. The date and the amounts are parsed
    // without a catch, so kaydetKontrol has to pass first.
    ModelKartVerisi v;
    v.modelkod = edtModelKod->text().trimmed();
    v.cinskod = cbCinsKod->currentText();
    v.unvan = EdtModelUnvan->text();
    v.tasarimtarihi = fmt::strToDate(EdtTarih->text());
    try {
        v.saat = fmt::strToTime(EdtSaat->text());
    } catch (const ConvertError&) {
        v.saat = QTime();   // the time is only shown; a blank one stores nothing
    }
    v.olcu_birimi = cbOlcuBirimi->currentText();
    v.aciklama = EdtAciklama->toPlainText();
    v.resim = {EdtResim->text(), eresim2, eresim3, eresim4};
    v.aktif = cbAktif->isChecked() ? 1 : 0;
    v.dikimtalimati = chbDikim->isChecked() ? 1 : 0;
    v.rafomru = sayiOku(EdtRafOmru);
    v.seriadet = EdtSeri->text();
    for (int i = 0; i < 5; ++i) {
        v.ok[i] = CbOk[i]->currentText();
        v.alisfiyat[i] = sayiOku(EdtAlisFiyat[i]);
        v.satisfiyat[i] = sayiOku(EdtSatisFiyat[i]);
        v.taksitfiyat[i] = sayiOku(EdtTaksitFiyat[i]);
        v.pb[i] = pb[i]->currentText();
    }
    // The totals come from the cost page, one per currency in the order TL, USD, EUR.
    for (int i = 0; i < 3; ++i)
        v.mal_toptutar[i] = maliyet->mal_toptutar[i];
    v.asortikalipno = isaretliler(EdtAsorti);
    v.yikamatalimati = EdtYikama->text();
    v.mmohammadde = mmo_HamMadde->toPlainText();
    v.mmohammaddeeng = mmo_HamMaddeEng->toPlainText();
    // a blank account mask is stored empty
    const auto hesap = [](const QLineEdit* e) { return TDm::BosHesapNo(e->text()) ? QString() : e->text().trimmed(); };
    v.hesap = {hesap(EdtAlisHesapNo), hesap(EdtAlisIskontoHesapNo), hesap(EdtSatisHesapNo), hesap(EdtSatisIskontoHesapNo)};
    v.numunekod = EdtNumune->text();
    v.okaynakhareketno = OKaynakHareketNo;
    v.sezon = CbSezon->currentText();
    v.kategori = CbKategori->currentText();
    v.tema = CbTema->currentText();
    v.urunaciklamasi = MemUrunAciklamasi->toPlainText();
    v.marka = cbMarka->currentText();
    // Blank fields get a default: Desi 0, KDV the general rate, guarantee 1. A typed KDV of 0
    // stays 0.
    v.desi = EdtDesi->text().trimmed().isEmpty() ? 0 : sayiOku(EdtDesi);
    v.kdv = cbKdv->currentText().trimmed().isEmpty() ? Dm->DefaultKdvOran : fmt::parseAmount(cbKdv->currentText());
    v.garantisuresi = cbGarantiSuresi->currentText().trimmed().isEmpty() ? 1 : cbGarantiSuresi->currentText().toInt();
    v.cinsiyet = cbCinsiyet->currentText();
    v.yasgrubu = cbYasGrubu->currentText();
    v.tedarikci = cbTedarikci->currentText();
    v.onyazi = EdtOnYazi->text();
    v.internetsatis = chbInternetSatis->isChecked() ? 1 : 0;
    v.vitrin = CbVitrin->currentIndex();
    v.kalitekalip = cbKalite->currentText();
    v.epastal1 = epastal1;
    v.epastal2 = epastal2;
    v.edikim = edikim;
    return v;
}

bool TFModelKart::kaydetKontrol()
{
    // Shows the message, moves the focus to the field and returns false, so each check below can
    // end the method in one statement.
    const auto dur = [](const QString& mesaj, QWidget* odak) {
        Dialogs::showMessage(mesaj);
        odak->setFocus();
        return false;
    };
    pg->setCurrentIndex(0);
    if (edtModelKod->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelKod Giriniz!"), edtModelKod);
    if (EdtModelUnvan->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelUnvan Giriniz!"), EdtModelUnvan);
    QDate tarih;
    // A text that cannot be converted leaves tarih invalid, so a blank date and a wrong one end in
    // the same message.
    try {
        tarih = fmt::strToDate(EdtTarih->text());
    } catch (const ConvertError&) {
    }
    if (!tarih.isValid())
        return dur(QStringLiteral("Tarih Giriniz!"), EdtTarih);
    if (EdtSeri->text().trimmed().isEmpty())
        return dur(QStringLiteral("Seri Giriniz!"), EdtSeri);
    // numbers as typed: a mistyped one is named, never stored as something else
    bool tamSayi = false;
    EdtSeri->text().trimmed().toInt(&tamSayi);
    if (!tamSayi)
        return dur(GridView::invalidValueText(QStringLiteral("Seri"), EdtSeri->text()), EdtSeri);
    // With the loop below this makes 2 + 5 * 3 = 17 fields, each with the caption used in its
    // message.
    QList<std::pair<QLineEdit*, QString>> sayilar{{EdtRafOmru, QStringLiteral("Raf Ömrü")}, {EdtDesi, QStringLiteral("Desi")}};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        sayilar.append({EdtAlisFiyat[i], QStringLiteral("Alış Fiyat ") + n});
        sayilar.append({EdtSatisFiyat[i], QStringLiteral("Satış Fiyat ") + n});
        sayilar.append({EdtTaksitFiyat[i], QStringLiteral("Taksit Fiyat ") + n});
    }
    for (const auto& [e, baslik] : sayilar) {
        try {
            // The value is dropped; only the ConvertError matters, and kartVerisi parses the field
            // again.
            sayiOku(e);
        } catch (const ConvertError&) {
            // The field may lie on another page than the one opened above, and the focus is of use
            // only where the user can see it.
            pg->setCurrentWidget(e->parentWidget());
            return dur(GridView::invalidValueText(baslik, e->text()), e);
        }
    }
    if (Dm->ModelAsorti == 1 && isaretliler(EdtAsorti).isEmpty())
        return dur(QStringLiteral("Asorti Seçmek Zorunludur!"), EdtAsorti);
    const QString mukerrer = maliyet->mukerrerIstasyon();
    if (!mukerrer.isEmpty())
        return dur(mukerrer + QStringLiteral(" istasyonu mükerrer!"), dbgTVIstasyon);
    // the card is read by its code alone
    if (glbDurum == Ekle && m_servis.modelVarMi(edtModelKod->text().trimmed()))
        return dur(QStringLiteral("Bu ModelKod Daha Önce Kullanılmış!"), edtModelKod);
    return true;
}

void TFModelKart::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Rows still being edited are posted first, so the checks, the totals and the stored tables
    // include the last typed cell.
    dbgTVIstasyon->postRow();
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV, dbgGenelGiderDBTV, dbgKK})
        g->postRow();
    if (!kaydetKontrol())
        return;
    // Remembered now because KayitOku below switches to Gozat, after which glbDurum no longer
    // tells a new card from a changed one.
    const bool yeni = glbDurum == Ekle;
    const ModelKartVerisi v = kartVerisi();
    // questions come before the transaction
    bool hafiza = false;
    if (!yeni) {
        // Brings the three totals to TL: 1000 TL, 10 USD at 30 and 0 EUR give 1300. The question
        // comes only when this differs from hafizatutar after both went through Round5.
        const double yeniTL = v.mal_toptutar[0] + v.mal_toptutar[1] * maliyet->KurSatisUsd +
                              v.mal_toptutar[2] * maliyet->KurSatisEur;
        if (TDm::Round5(yeniTL) != TDm::Round5(maliyet->hafizatutar))
            hafiza = Dialogs::messageDlg(QStringLiteral("Maliyet Değişiklikleri Hafızaya Kaydedilsin Mi?"),
                                         DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                         QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes;
    }
    QStringList pazarYerleri;
    for (int i = 0; i < cbPazarYeri->count(); ++i)
        if (cbPazarYeri->item(i)->checkState() == Qt::Checked)
            pazarYerleri << cbPazarYeri->item(i)->text();

    // Card, costs, stations, marketplaces and criteria share one transaction, so a failure in one
    // of them does not leave a card stored in part.
    Dm->writeTransaction([&] {
        if (yeni) {
            m_servis.modelEkle(v);
            qint64 sayi = 0;
            // With sequential codes the number in the saved code is passed on for the kind, so the
            // user may also type a code of their own. A code from which koddakiSayi gets no number
            // is left out.
            if (Dm->SiraliModelKod == 1 && ModelKartService::koddakiSayi(v.modelkod, &sayi))
                Dm->HareketNoGuncelle(v.cinskod, sayi);
            m_servis.numuneTakipKapat(v.okaynakhareketno);
        } else {
            m_servis.modelGuncelle(v);
            if (hafiza)
                m_servis.hafizaYaz(v.modelkod, TDm::GetSqlDate(), *maliyet);
        }
        m_servis.MaliyetTanim(v.modelkod, *maliyet);
        m_servis.IstasyonTanim(v, *maliyet);
        m_servis.pazarYerleriYaz(v.modelkod, pazarYerleri);
        // a changed card with no criteria on it keeps the stored ones
        if (yeni || mtKK->rowCount() > 0)
            m_servis.kaliteYaz(v.modelkod, v.kalitekalip, *mtKK);
    });
    // The pictures, the remembered kind and the reload follow the transaction, so an exception in
    // it skips them and the typed card stays on screen.
    resimler->kaydedildi();
    IniFile ini(formsIniPath());
    ini.writeString(QStringLiteral("ModelKart"), QStringLiteral("CinsKod"), v.cinskod);
    // Besides showing the stored state, this puts the form into Gozat, without which
    // lb_wizardClick below would return at once.
    KayitOku(v.modelkod);
    if (yeni && Dialogs::messageDlg(QStringLiteral("Stok Kartı Oluşturmak İster Misiniz?"), DlgType::Confirmation,
                                    {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes)
        lb_wizardClick();
    TFBaseHareket::BtnKaydetClick();
}

void TFModelKart::lb_wizardClick()
{
    if (glbDurum != Gozat)
        return;
    ModelKartIslemler::of(this)->lb_wizardClick();
}

void TFModelKart::BtnSilClick()
{
    if (!silinebilir())
        return;
    const QString model = edtModelKod->text().trimmed(), cins = CinsKod;
    // Tested before the questions, so the user is not asked to confirm a deletion that cannot
    // happen.
    if (m_servis.hareketVarMi(cins, model)) {
        Dialogs::showMessage(QStringLiteral("Bu Model İle Yapılmış İşlemler Mevcut.Silinemez!"));
        return;
    }
    const auto sor = [](const QString& soru) {
        return Dialogs::messageDlg(soru, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                   QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes;
    };
    if (!sor(QStringLiteral("ModelKartı Silmek İstediğinize Emin Misiniz?")))
        return;
    // both questions before the transaction
    const bool stoklarDa = sor(QStringLiteral("Bu Modele Ait Stokları da Silmek İster Misiniz?"));
    // When islemYap reports failure the method ends here, and the card stays on screen in its
    // present mode.
    if (!islemYap([&] { Dm->writeTransaction([&] { m_servis.modelSil(cins, model, stoklarDa); }); }))
        return;
    // The mode changes first, because temizleKart clears the ticks and the shown code only in Bos
    // or Ekle.
    DurumDegistir(QStringLiteral("Bos"));
    temizleKart();
}

void TFModelKart::BtnEvrakEkleClick()
{
    // Attachments are filed under the model code, so they are offered only for a card that is
    // stored and shown.
    if (glbDurum != Gozat)
        return;
    showAttachments(QStringLiteral("MODELKART"), edtModelKod->text().trimmed(), QStringLiteral("ModelKart"), this);
}

} // namespace talvo
