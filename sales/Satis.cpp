// TFrmSatis: showing and closing, the modes, loading, navigation, the access log and the
// invoice buttons. Reading and deleting go through SatisService.
#include "sales/Satis.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/SatisBelgeGorunumu.h"
#include "sales/SatisKayitAkisi.h"
#include "sales/SatisPara.h"
#include "sales/TahsilatGosterimi.h"
#include "shell/BaseForm.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

namespace {

// Names both the stored grid layout and the ini section of the entry defaults, so a new value
// would leave the saved ones behind.
const QString kBolum = QStringLiteral("Satis");

// A number shown in a label or typed into a field; 0 when it is none.
double sayi(const QString& metin)
{
    try {
        return fmt::parseAmount(metin.trimmed());
    } catch (const Error&) {
        return 0;
    }
}

} // namespace

// The lamp's state is the name of its picture, ok.bmp for on and close.bmp for off; it is kept as
// a property because an icon cannot be asked what it shows.
QString TFrmSatis::lamba(const QToolButton* b)
{
    return b->property("lamba").toString();
}

void TFrmSatis::setLamba(QToolButton* b, bool acik)
{
    const QString ad = acik ? QStringLiteral("ok.bmp") : QStringLiteral("close.bmp");
    b->setProperty("lamba", ad);
    if (Dm)
        b->setIcon(QIcon(QDir(Dm->ExeYolu).filePath(QStringLiteral("Picture/") + ad)));
}

double TFrmSatis::gunKuru(const QDate& tarih, const QString& pb)
{
    return SatisService::gunKuru(*Dm, tarih, pb);
}

void TFrmSatis::tutarEtiketleriniSifirla()
{
    for (QLabel* l : {lb_TL, lb_USD, lb_EUR, Lb_GBP, lb_KalanTL, lb_KalanUsd, lb_KalanEur, lb_KalanGBP})
        l->setText(fmt::formatFloat(bicim::kIkiHane, 0));
}

void TFrmSatis::henuzYok(const QString& baslik)
{
    Dialogs::showMessage(Screens::notAvailableText(baslik));
}

// ---- show and close -----------------------------------------------------------------------

void TFrmSatis::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QStringLiteral("TFrmSatis"), this);
    if (!Dm)
        return;
    onAyarlariUygula();
    // a stored layout outside the box's items shows none (the slip then names no template)
    const int foy = userPrefs().SVFoyKalem;
    CbFoyKalemleri->setCurrentIndex(foy >= 0 && foy < CbFoyKalemleri->count() ? foy : -1);
    Dm->LoadGrid(QString(), kBolum, this, dbgTVSatis);
    tekDepo();
    cxGroupBox11->setVisible(Dm->GetYetkiList(57));
    // btn4 keeps its state in its caption. Setting >> and then running the click turns it to <<
    // and hides pnlUyari, so the form opens with the panel closed.
    btn4->setText(QStringLiteral(">>"));
    btn4Click();
}

void TFrmSatis::FormClose()
{
    TFBaseHareket::FormClose();
    if (!Dm)
        return;
    izgaraVeFoyuSakla();
}

void TFrmSatis::btn4Click()
{
    const bool goster = btn4->text() == QLatin1String("<<");
    btn4->setText(goster ? QStringLiteral(">>") : QStringLiteral("<<"));
    pnlUyari->setVisible(goster);
}

void TFrmSatis::btn1Click()
{
    satisFoyuDuzenle(this);
}

void satisFoyuDuzenle(QWidget* parent)
{
    // the user's template, or our default when the user has named none
    foySablonuDuzenle(parent, SatisFoyService(*Dm).kullaniciSablonu(userPrefs().SVFoyKalem != 0).dosya);
}

void foySablonuDuzenle(QWidget* parent, const QString& dosya)
{
    // The inner block matters: f is flushed and closed when it ends, before load reads the same
    // file. A failed open and a failed write both end in the Error, with the reason from f.
    if (!QFileInfo::exists(dosya)) {
        // a new template starts as one empty page in its own file, so the editor saves it there
        QFile f(dosya);
        if (!f.open(QIODevice::WriteOnly)
            || f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><page size=\"A4\" margins=\"10\">"
                       "</page></report>\n") < 0)
            throw Error(QStringLiteral("Satış föyü şablonu oluşturulamadı: %1 (%2)").arg(dosya, f.errorString()));
    }
    report::Report r;
    r.load(dosya);
    TFOnizleme::duzenleyici()(r, parent);
}

// ---- modes ----------------------------------------------------------------------------------

void TFrmSatis::modGec(const QString& durum)
{
    // The state has to change first, because ekleVeyaDegistir is asked about the new mode and the
    // grid and barcode field follow its answer.
    durumaGec(durum);
    tekDepo();
    // lines are typed only in add and edit mode
    const bool yazilir = ekleVeyaDegistir();
    dbgTVSatis->setEditable(yazilir);
    dbgTVSatis->setInsertAllowed(yazilir);
    dbgTVSatis->setDeleteAllowed(yazilir);
    EdtBarkod->setEnabled(yazilir);
}

void TFrmSatis::bosMod()
{
    satirlariBosalt();
    modGec(QStringLiteral("Bos"));
    tutarEtiketleriniSifirla();
}

// Starts a new despatch: the old lines go first, then number, date and time come in, the links to
// the former document are dropped and the user's defaults are filled. The number is read once and
// shown as both the despatch and the waybill number.
void TFrmSatis::BtnEkleClick()
{
    satirlariBosalt();
    modGec(QStringLiteral("Ekle"));
    const QString no = servis().sonrakiNo();
    Edthareketno->setText(no);
    cxPageControl1->setCurrentWidget(cxTabSheet1);
    EdtcariNo->setFocus();
    DTarih->setText(TDm::GetSqlDate().toString(kSatisTarihBicimi));
    DSaat->setText(satisSaatMetni(TDm::GetSqlTime()));
    EdtIrsaliyeNo->setText(no);
    kur();
    SonSiraNo = 0;
    // From here to the SL_ lists, what belonged to the document shown before is dropped, so the
    // new one does not inherit its invoice link, payments, term or line list.
    Link_FaturaSistemNo = 0;
    EkKdvHareket = EkIskontoHareket = 0;
    m_tahsilat = Tahsilatlar();
    GuidStr.clear();
    KayitForm = kSatisFormNo;
    DegisiklikNo = 0;
    dipiskonto = 0;
    cbOdemeDurum->setCurrentIndex(0);
    SipVade = 0;
    SL_OSiraNo.clear();
    SL_OStokKod.clear();
    SL_OMiktar.clear();
    for (QLineEdit* e : {EdtCariNo2, ed_musteri, ed_yetkili, ed_vergino, ed_vergidairesi, ed_telefon, ed_semt, ed_il,
                         ed_ulke, ed_adres})
        e->clear();
    tutarEtiketleriniSifirla();
    tahsilatlariGoster(*this, m_tahsilat, true);
    setLamba(BtnCari, false);
    setLamba(BtnTahsilat, false);
    tekDepo();
    // The ini warehouse only fills a field that is still empty after tekDepo; it does not replace
    // a value.
    if (EdtDepoNo->text().trimmed().isEmpty())
        EdtDepoNo->setText(IniFile(formsIni()).readString(kBolum, QStringLiteral("DepoKod")));
    const IniFile ini(formsIni());
    const QString kasa = ini.readString(kBolum, QStringLiteral("KasaNo"));
    if (!kasa.isEmpty()) {
        Ed_KasaNo->setText(kasa);
        // A stored currency that is not in the box gives -1 and leaves the selection as it is. The
        // currency is read only together with a stored cash desk.
        const int i = cb_KasaPb->findText(ini.readString(kBolum, QStringLiteral("KasaPb")));
        if (i >= 0)
            cb_KasaPb->setCurrentIndex(i);
    }
    const UserPrefs& p = userPrefs();
    EdtcariNo->setText(p.varsayilanmusteri);
    EdtcariUnvan->setStyleSheet(QStringLiteral("border: 1px solid silver"));
    // A preference outside the box is pulled to the nearest end: 7 in a box of four items selects
    // index 3.
    chb_ParaBirimi->setCurrentIndex(qBound(0, p.varsayilanpb, chb_ParaBirimi->count() - 1));
    EdtIade->setText(QStringLiteral("0"));
    LbIadeTutar->setText(fmt::formatFloat(bicim::kIkiHane, 0));
    EdtIadePb->clear();
    cbUlke->setCurrentIndex(qMax(0, cbUlke->findText(p.varsayilanulke)));
    TamKdv = false;
    Dm->FillUrunList();
    // The customer is already filled from the preferences, so the cursor ends at the barcode and
    // not at the customer field focused above.
    EdtBarkod->setFocus();
}

void TFrmSatis::BtnCikisClick()
{
    // Only an open entry asks. Any answer but Yes keeps the form and its lines.
    if ((TFBaseHareket::glbDurum == Ekle || TFBaseHareket::glbDurum == Degistir) &&
        Dialogs::messageDlg(QStringLiteral("İşlemler İptal Edilecek.Devam etmek istiyor musunuz?"),
                            DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                            QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    close();
}

void TFrmSatis::BtnDegistirClick()
{
    if (!degistirmeyeGec([this] { return SatisService::yazanBaskaMesaji(KayitForm, QStringLiteral("değiştirilemez")); }))
        return;
    Dm->ReConn_to_DB();
    // the order quantities stay as stored: the save gives them back and adds the new ones
    DurumSiparis = false;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        DurumSiparis = DurumSiparis || mtSatis->value(r, QStringLiteral("SiparisNo")).toLongLong() > 0;
    // An edited despatch takes the current time; its date is left alone.
    DSaat->setText(satisSaatMetni(TDm::GetSqlTime()));
}

void TFrmSatis::BtnSilClick()
{
    const auto engel = [this] {
        // One linked payment of any kind tested here is enough to refuse the deletion, and this
        // comes before the question of who wrote the record.
        if (NakitHareketNo > 0 || !KKIslemNo.isEmpty() || CekBordroNo > 0 || SenetBordroNo > 0 || HavaleHareketNo > 0)
            return kSatisTahsilatliSilme;
        return SatisService::yazanBaskaMesaji(KayitForm, QStringLiteral("silinemez"));
    };
    if (!silmeyeHazir(engel))
        return;
    SilmeSonucu s;
    if (!satisYaz([&] { s = servis().sil(hareketNo(), DegisiklikNo); }, *mtSatis,
                  QStringLiteral("Kayıt Tamamlanamadı!")))
        return;
    // The despatch is already deleted here. What remained of the extra VAT or discount entry is
    // only reported, and the form is emptied either way.
    if (s.ekKdvKaldi)
        Dialogs::showMessage(QStringLiteral(
            "Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz! - EkKdv"));
    if (s.ekIskontoKaldi)
        Dialogs::showMessage(QStringLiteral(
            "Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz! - EkIskonto"));
    bosMod();
}

// ---- loading --------------------------------------------------------------------------------

void TFrmSatis::goster(SatisService& sv, const SatisBelgesi& b, bool yonetim)
{
    // Fills the form from a loaded despatch. The extra fields and rates come first, then the
    // lines, then invoice state and payments; the switch to Gozat comes last and locks the grid.
    Ed_EklenecekKdv->setText(fmt::formatFloat(bicim::kIkiHane, b.ekKdv));
    EkKdvHareket = b.ekKdvHareket;
    EdtIskonto->setText(fmt::formatFloat(bicim::kIkiHane, b.indirilenIskonto));
    EkIskontoHareket = b.ekIskontoHareket;
    EdtKullanici->setText(b.sysKullanici);
    // a stored 0 takes the day's rate (the question where the day has none), never 1
    kurlariYaz(SatisService::kayitliKurlar(*Dm, {b.kur1, b.kur2, b.kur3}, b.tarih));
    EdtIade->setText(QString::number(b.iadeHareketNo));
    EdtIadeExit();
    cbUlke->setCurrentIndex(qMax(0, cbUlke->findText(b.ulke)));
    cbTakim->setChecked(b.takim == 1);
    // The border and chbSevk both show durum: green and ticked for a value other than 0, red and
    // unticked for 0. A new despatch has a silver border instead.
    EdtcariUnvan->setStyleSheet(b.durum != 0 ? QStringLiteral("border: 1px solid #c0dcc0")
                                             : QStringLiteral("border: 1px solid red"));
    chbSevk->setChecked(b.durum != 0);
    EdtCariNo2->setText(b.fbCariNo);
    ed_musteri->setText(b.fbMusteri);
    ed_yetkili->setText(b.fbYetkili);
    ed_vergino->setText(b.fbVergiNo);
    ed_vergidairesi->setText(b.fbVergiDairesi);
    ed_telefon->setText(b.fbTel);
    ed_semt->setText(b.fbSemt);
    ed_il->setText(b.fbIl);
    ed_ulke->setText(b.fbUlke);
    ed_adres->setText(b.fbAdres);
    cbOdemeDurum->setCurrentIndex(qBound(0, b.odemeDurum, cbOdemeDurum->count() - 1));
    // With yonetim the term is shown as 0, and so are the SipSNo, TekHNo and TekSNo links of the
    // lines below.
    SipVade = yonetim ? 0 : b.sipVade;

    // These three lists run in parallel and record each line's number, stock code and quantity as
    // loaded, so later typing in the grid does not alter them.
    SL_OSiraNo.clear();
    SL_OStokKod.clear();
    SL_OMiktar.clear();
    for (const SatisSatiri& l : b.satirlar) {
        QVariantMap v = ortakSatirAlanlari(l, l.bcode + l.birimFiyat, modelResmi(l.modelKod));
        v.insert(QStringLiteral("DepoKod"), b.depoKod.isEmpty() ? EdtDepoNo->text() : l.depoKod);
        v.insert(QStringLiteral("Tkm"), l.tkm);
        v.insert(QStringLiteral("TkmNo"), l.tkmNo);
        v.insert(QStringLiteral("TkmKod"), l.tkmKod);
        v.insert(QStringLiteral("TkmAd"), l.tkmAd);
        v.insert(QStringLiteral("SipSNo"), yonetim ? 0 : l.sipSNo);
        v.insert(QStringLiteral("TekHNo"), yonetim ? 0 : l.tekHNo);
        v.insert(QStringLiteral("TekSNo"), yonetim ? 0 : l.tekSNo);
        mtSatis->appendRow(v);
        SL_OSiraNo << QString::number(l.siraNo);
        SL_OStokKod << l.stokKod;
        SL_OMiktar << QString::number(l.miktar);
        SonSiraNo = qMax(SonSiraNo, l.siraNo);
    }

    // the invoiced rule decides the lamp as it decides Değiştir and Sil
    Link_FaturaSistemNo = sv.faturaKayitliMi(b.hareketNo);
    setLamba(BtnCari, Link_FaturaSistemNo >= 1);
    m_tahsilat = sv.tahsilatlar(b.hareketNo);
    tahsilatlariGoster(*this, m_tahsilat, yonetim);
    setLamba(BtnTahsilat, m_tahsilat.var());

    modGec(QStringLiteral("Gozat"));
}

void TFrmSatis::gosterildi()
{
    guarded([this] { Toplamlar(); });
}

QString TFrmSatis::modelResmi(const QString& modelKod)
{
    // the despatch shows a picture only when its file is there
    return m_kartlar.modelResmi(*Dm, modelKod, true);
}

void TFrmSatis::Toplamlar()
{
    const QString d = chb_ParaBirimi->currentText();
    // For a text that is not one of the known currencies, the labels keep what they showed.
    if (!paraBirimleri().contains(d))
        return;
    // Line totals plus the added VAT, minus return and discount: 1000 + 180 - 100 - 50 = 1030. The
    // last three are read from the fields as displayed, and a text that is no number counts as 0.
    const double base = mtSatis->sum(QStringLiteral("TopTutar")) + sayi(Ed_EklenecekKdv->text()) -
                        sayi(LbIadeTutar->text()) - sayi(EdtIskonto->text());
    const double odenen = chb_ParaBirimi->currentIndex() < 0 ? 0 : m_tahsilat.odenen(kurlar(), d);
    const SatisToplamlari t = satisToplamlari(kurlar(), d, base, odenen);
    QLabel* const tutar[] = {lb_TL, lb_USD, lb_EUR, Lb_GBP};
    QLabel* const kalan[] = {lb_KalanTL, lb_KalanUsd, lb_KalanEur, lb_KalanGBP};
    for (int i = 0; i < 4; ++i) {
        // An amount without a value shows as blank, not as 0.00, so it is not taken for a zero
        // balance. The label order is the order of the four results: TL, USD, EUR, GBP.
        tutar[i]->setText(t.tutar[i] ? fmt::formatFloat(bicim::kIkiHane, *t.tutar[i]) : QString());
        kalan[i]->setText(t.kalan[i] ? fmt::formatFloat(bicim::kIkiHane, *t.kalan[i]) : QString());
    }
}

// ---- navigation and the number field ---------------------------------------------------------------

void TFrmSatis::EdthareketnoExit()
{
    // A number typed over the proposed one in add mode loads that despatch; in other modes, or
    // with AutoEdit set, leaving the field does nothing.
    if (TFBaseHareket::glbDurum != Ekle || AutoEdit)
        return;
    // a text that is not a whole number is refused with the conversion error
    KayitOku(fmt::strToInt64(Edthareketno->text().trimmed()));
}

void TFrmSatis::EdthareketnoKeyPress()
{
    if (TFBaseHareket::glbDurum == Ekle && !Edthareketno->text().trimmed().isEmpty())
        EdthareketnoExit();
}

void TFrmSatis::EdthareketnoPropertiesButtonClick()
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const QString ad = objectName() + QLatin1Char('.') + Edthareketno->objectName();
    if (arabulKayitli(*Dm, ad, servis().numaraSecimSql(), QStringLiteral("HareketNo"),
                      QStringLiteral("50,50,50,150,10,10,150,150,150,150"), Edthareketno->text().trimmed())) {
        Edthareketno->setText(Dm->gvListeleReturn1);
        EdtcariNo->setFocus();
        EdthareketnoExit();
    }
    Edthareketno->setFocus();
}

// ---- access log ---------------------------------------------------------------------------------

void TFrmSatis::WhoIs(const QString& tur, qint64 no, double miktar, double tutar)
{
    servis().whoIs(tur, no, miktar, tutar);
}

void TFrmSatis::LbiLkDblClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    Dialogs::showMessage(servis().whoIsMetni(hareketNo()));
}

// ---- invoice and waybill --------------------------------------------------------------------------

void TFrmSatis::faturaEkraniAc(const QString& sinif, const QString& baslik, int tag, const QVariantMap& onAyar)
{
    if (!faturaFormuAc(sinif, tag, onAyar)) {
        henuzYok(baslik);
        return;
    }
    // the despatch is read again: its invoiced state and links may have changed
    yenidenOku();
}

void TFrmSatis::yenidenOku()
{
    Hn = hareketNo();
    sessizEkle(AutoEdit);
    KayitOku(Hn);
}

void TFrmSatis::BtnFaturaClick()
{
    faturaDugmesi(false);
}

void TFrmSatis::BtnIrsaliyeClick()
{
    faturaDugmesi(true);
}

void TFrmSatis::faturaDugmesi(bool irsaliye)
{
    // Runs in every mode, before the mode is tested; opening an invoice screen needs Gozat.
    const QString kayitli = yapilanBelge(*this, irsaliye);
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    const QString tip = irsaliye ? QStringLiteral("IRS") : QStringLiteral("SF");
    QVariantMap onAyar{{QStringLiteral("Fatura_Tip"), QStringLiteral("Sevk")},
                       {QStringLiteral("TipHesapNo"), QStringLiteral("SatisHesapNo")},
                       {QStringLiteral("glbFaturaHareketTip"), QStringLiteral("SF")}};
    // the document made already opens in the general invoice, else the invoicing from movements
    const int hak = !kayitli.isEmpty() ? (irsaliye ? 161500 : 161200) : 162200;
    // hak serves twice, as the right tested here and as the tag the form opens with: 161500 for an
    // existing waybill, 161200 for an existing invoice, 162200 when the document is still to be
    // made.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, hak)) {
        Dialogs::showMessage(kFaturaYetkiYok);
        return;
    }
    if (!kayitli.isEmpty()) {
        onAyar.insert(QStringLiteral("Tip"), tip);
        onAyar.insert(QStringLiteral("DefaultSistemNo"), kayitli);
        faturaEkraniAc(QStringLiteral("TFrmSerbestFatura"), QStringLiteral("SERBEST FATURA"), hak, onAyar);
        return;
    }
    // Nothing is made yet, so the invoicing screen gets the customer instead of a document number;
    // Tip is passed only for a waybill.
    onAyar.insert(QStringLiteral("DefaultCariNo"), cariNo());
    onAyar.insert(QStringLiteral("irs"), irsaliye);
    onAyar.insert(QStringLiteral("windowTitle"), QStringLiteral("STOK FATURA"));
    if (irsaliye)
        onAyar.insert(QStringLiteral("Tip"), tip);
    faturaEkraniAc(QStringLiteral("TFrmSSSFatura"), QStringLiteral("STOK FATURA"), hak, onAyar);
}

// ---- the interfaces other screens fill the despatch through ------------------------------------------

bool TFrmSatis::satirBaslat()
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir)
        return false;
    // A new row already open is used again, so a caller that starts twice does not leave a blank
    // line.
    if (!dbgTVSatis->isNewRow())
        dbgTVSatis->insertRow();
    return true;
}

bool TFrmSatis::satirKaydet()
{
    const int row = dbgTVSatis->currentRow();
    // The quantity check is run by hand for values put in by another screen, except while AutoEdit
    // is set. The totals are refreshed even when postRow refuses the line, and its answer goes
    // back to the caller.
    if (row >= 0 && !AutoEdit)
        mtSatisMiktarValidate(row);
    const bool ok = dbgTVSatis->postRow();
    Toplamlar();
    return ok;
}

// StokKodFiyat is the one name answered; any other gives an invalid QVariant, which the caller can
// tell from a price of 0.
QVariant TFrmSatis::cagiranDegeri(const QString& ad, const QString& stokKod)
{
    if (ad == QLatin1String("StokKodFiyat"))
        return StokKodFiyat(stokKod);
    return {};
}

void TFrmSatis::postPendingLine()
{
    dbgTVSatis->postRow();
}

void TFrmSatis::linePosted(int row)
{
    Q_UNUSED(row);
    Toplamlar();
}

// Line totals only: the added VAT, the return and the discount that Toplamlar brings in are left
// out.
double TFrmSatis::indirimToplami() const
{
    return mtSatis->sum(QStringLiteral("TopTutar"));
}

} // namespace talvo
