/*
 * Runs a card form whose fields are described by the table cariKartAlanlari: a row ties a database
 * column to a widget and its kind, and degerler and degerleriGoster walk it in the two directions.
 * The form moves between the modes Bos, Ekle, Gozat and Degistir through Gecis. FormShow takes
 * m_kebir from the session and builds the filter kartyetkim from it; the lists, the card search
 * and KayitOku depend on these two. KayitOku ends in Gozat when it finds a card, as does a
 * successful BtnKaydetClick, which checks the values, asks its questions and then stores.
 */
#include "accounts/YeniCari.h"

#include "accounts/CariKartAlanlari.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MetinSiniri.h"
#include "platform/SqlStatement.h"
#include "products/KartTipi.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"

#include <QKeyEvent>
#include <QSpinBox>

namespace talvo {

namespace {

using Alan = CariKartAlani::Alan;
using Bolum = CariKartAlani::Bolum;

// A null or invalid date shows as an empty field.
QString tarihMetni(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? fmt::dateToStr(d) : QString();
}

// The whole text must match, case included. Without a match findText gives -1, which leaves
// nothing selected rather than the previous entry.
void secimYap(QComboBox* c, const QString& metin)
{
    c->setCurrentIndex(c->findText(metin, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

} // namespace

TFrmYeniCari::TFrmYeniCari(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FrmYeniCari"));
    setWindowTitle(QStringLiteral("Cari Kart"));
    resize(1040, 640);
    ayar.aramaModlari = Mod::Ekle;
    ayar.aramaSonuc = QStringLiteral("KartNo");
    // Nine widths for the nine columns of aramaSql, in the same order: KartNo 60, Unvan 120 and so
    // on to mstip 50. A column added there needs a width here.
    ayar.aramaGenislik = QStringLiteral("60,120,100,20,20,100,50,50,50");
    ayar.cikisModlari = Mod::Ekle;
    ayar.cikisBosIseYok = true;
    ayar.enterBosIseYok = true;
    BtnEvrakEkle->show();
    kur();

    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(btnBtnRapor, &QPushButton::clicked, this, [this] { btnBtnRaporClick(); });
    connectGuarded(cxCheckBox1, &QCheckBox::clicked, this, [this] { cxCheckBox1Click(); });
    const std::pair<QToolButton*, void (TFrmYeniCari::*)()> crm[] = {
        {BtnFirmaSahib, &TFrmYeniCari::BtnFirmaSahibClick}, {BtnOrtak1, &TFrmYeniCari::BtnOrtak1Click},
        {BtnOrtak2, &TFrmYeniCari::BtnOrtak2Click},         {BtnOrtak3, &TFrmYeniCari::BtnOrtak3Click},
        {BtnOrtakYapi, &TFrmYeniCari::BtnOrtakYapiClick},   {BtnSirketYapi, &TFrmYeniCari::BtnSirketYapiClick},
        {BtnMagSay, &TFrmYeniCari::BtnMagSayClick},         {BtnFirmaSay, &TFrmYeniCari::BtnFirmaSayClick},
        {BtnDistriSay, &TFrmYeniCari::BtnDistriSayClick}};
    // h = h copies the member pointer into the lambda, since the array and the loop variables are
    // gone when a click arrives.
    for (auto [b, h] : crm)
        connectGuarded(b, &QToolButton::clicked, this, [this, h = h] { (this->*h)(); });
    const std::pair<QPushButton*, void (TFrmYeniCari::*)()> crm2[] = {{BtnVarlik, &TFrmYeniCari::BtnVarlikClick},
                                                                       {BtnTeklif, &TFrmYeniCari::BtnTeklifClick},
                                                                       {BtnSiparis, &TFrmYeniCari::BtnSiparisClick}};
    for (auto [b, h] : crm2)
        connectGuarded(b, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
}

CariKartService TFrmYeniCari::servis() const
{
    // Built anew for a call, so it carries the current m_kebir. FormShow has to have set that
    // first.
    return CariKartService(*Dm, m_kebir);
}

// ---- modes and showing -------------------------------------------------------------

void TFrmYeniCari::gecisSonrasi(Durum d)
{
    // These three are counted by sayilariOku and stay read-only in whatever mode. Without the
    // clearing, the counts of the card shown before would remain on an empty or new one.
    for (QLineEdit* e : {EdtMagazaSayisi, EdtFirmaSayisi, EdtDistributorSayisi}) {
        e->setReadOnly(true);
        if (d == Bos || d == Ekle)
            e->clear();
    }
    // Locks EdtKurulusTarih while an existing card is changed; BtnEkleClick fills it with today
    // for a new one.
    if (d == Degistir)
        findChild<QLineEdit*>(QStringLiteral("EdtKurulusTarih"))->setReadOnly(true);
    if (d == Bos || d == Ekle) {
        lblBankaUnvan->clear();
        lblSubeUnvan->clear();
        cxCheckBox1->setChecked(false);
    }
}

void TFrmYeniCari::FormShow()
{
    TFBaseHareket::FormShow();
    // Must come before the filter, the lists and the first use of servis, which work with m_kebir.
    m_kebir = menuSession().glbKebir;
    kartyetkim = GetCariKartFiltre(QStringLiteral("kartno"));
    sinirlariKur();
    listeleriDoldur();
    Gecis(Bos);
    resimGoster(QString());
    // Goes through add mode first. When KayitOku finds the card it switches to Gozat; when there
    // is none within the user's filter, the form stays as BtnEkleClick left it.
    if (!DefaultCariNo.isEmpty()) {
        BtnEkleClick();
        KayitOku(DefaultCariNo);
    }
    // The text is trimmed before the two spaces go in front, so a second show does not indent it
    // further. The three labels passed over hold card data, not captions.
    for (QLabel* l : cxGroupBox2->findChildren<QLabel*>()) {
        if (l == imgresim || l == lblBankaUnvan || l == lblSubeUnvan)
            continue;
        l->setText(QStringLiteral("  ") + l->text().trimmed());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
}

void TFrmYeniCari::FormClose()
{
    TFBaseHareket::FormClose();
    if (!Dm)
        return;
    Dm->FillCariList();
    // Passes the code built from EdtKartNo to satisFormu; the letter case of Tip does not matter.
    if (Tip.compare(QLatin1String("Satis"), Qt::CaseInsensitive) == 0 && satisFormu)
        satisFormu->YeniCariKod(hesapKodu());
}

void TFrmYeniCari::sinirlariKur()
{
    // FormShow calls this at each show, but the limits are set once per form.
    if (m_sinirli)
        return;
    m_sinirli = true;
    // the text fields take their columns' lengths: a longer paste is cut and said at once
    const QHash<QString, int> uzunluk = metinKolonUzunluklari(Dm->DbBaglanti, QStringLiteral("om_kr_mskart"));
    QString etiket;
    for (const CariKartAlani& a : cariKartAlanlari()) {
        if (*a.etiket)
            etiket = QString::fromUtf8(a.etiket);   // a row's second field goes by the row's label
        if (a.tur != Alan::Metin && a.tur != Alan::Memo && a.tur != Alan::Yazi)
            continue;
        metinSiniri(findChild<QWidget*>(QString::fromLatin1(a.kontrol)), uzunluk.value(QString::fromLatin1(a.kolon)),
                    etiket);
    }
}

QString TFrmYeniCari::hesapKodu() const
{
    return CariKartService::hesapKodu(m_kebir, EdtKartNo->text().trimmed());
}

QString TFrmYeniCari::GetCariKartFiltre(const QString& pKartName) const
{
    // The result is an SQL condition that aramaSql puts after "and".
    return Dm ? CariKartService::kartFiltresi(*Dm, m_kebir, pKartName) : QString();
}

void TFrmYeniCari::listeleriDoldur()
{
    // The blank first entry lets a card have no type. Unlike the other lists filled here, this one
    // does not keep its selection.
    CbKartTipi->clear();
    CbKartTipi->addItem(QString());
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select msTip from om_pr_mstip where kebir=:kebir and aktif=1"));
    q.bind(QStringLiteral("kebir"), m_kebir).exec();
    while (q.next())
        CbKartTipi->addItem(q.value(0).toString());
    ilListeleriDoldur();
    ulkeListeleriDoldur();
    yapiListesiDoldur(CbOrtaklikYapisi, QStringLiteral("crm_kr_ortaklikyapi"));
    yapiListesiDoldur(CbSirketYapisi, QStringLiteral("crm_kr_sirketyapi"));
}

namespace {

// The empty string in front becomes a blank first entry, so a choice can be taken back.
QStringList adlar(TDm& dm, const QString& sql)
{
    return QStringList{QString()} + firstColumn(dm.DbBaglanti, sql);
}

} // namespace

void TFrmYeniCari::ilListeleriDoldur()
{
    const QStringList iller = adlar(*Dm, QStringLiteral(" Select Adi From sss_kr_iltanim order by adi"));
    for (QComboBox* c : {CbFaturaIl, CbTeslimatIl}) {
        // These boxes take free text, so what stands in them is kept even if the table does not
        // have it. addItems selects the first entry of an emptied box, so the index goes back to
        // -1 before the text is restored.
        const QString metin = c->currentText();
        c->clear();
        c->addItems(iller);
        c->setCurrentIndex(-1);
        c->setEditText(metin);
    }
}

void TFrmYeniCari::ulkeListeleriDoldur()
{
    const QStringList ulkeler = adlar(*Dm, QStringLiteral(" Select Adi From sss_kr_ulketanim order by adi"));
    for (QComboBox* c : {CbFaturaUlke, CbTeslimatUlke}) {
        // Here a listed choice is kept and nothing else: a name that has left the table leaves the
        // box without a selection.
        const QString metin = c->currentIndex() >= 0 ? c->currentText() : QString();
        c->clear();
        c->addItems(ulkeler);
        secimYap(c, metin);
    }
}

void TFrmYeniCari::yapiListesiDoldur(QComboBox* cb, const QString& tablo)
{
    const QString metin = cb->currentIndex() >= 0 ? cb->currentText() : QString();
    cb->clear();
    // A table name cannot be bound as a parameter, so it goes into the text through sqlIdentifier.
    cb->addItems(adlar(*Dm, QStringLiteral(" select unvan from %1 order by id ").arg(sqlIdentifier(tablo))));
    secimYap(cb, metin);
}

// ---- values --------------------------------------------------------------------------

QVariantMap TFrmYeniCari::degerler() const
{
    QVariantMap out;
    for (const CariKartAlani& a : cariKartAlanlari()) {
        // The casts below rely on the table: kontrol must name a child widget whose class fits
        // tur, for example a QSpinBox for Tamsayi. Keep this in mind when adding a row.
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(a.kontrol));
        QVariant v;
        switch (a.tur) {
        case Alan::Metin:
        case Alan::Tarih:
            v = static_cast<QLineEdit*>(w)->text();
            break;
        case Alan::Memo:
            v = static_cast<QPlainTextEdit*>(w)->toPlainText();
            break;
        case Alan::Yazi:
            v = static_cast<QComboBox*>(w)->currentText();
            break;
        // Secim takes a listed choice alone; Yazi above takes the box's text as it stands.
        case Alan::Secim: {
            auto* c = static_cast<QComboBox*>(w);
            v = c->currentIndex() >= 0 ? c->currentText() : QString();
            break;
        }
        case Alan::Ondalik:
            v = static_cast<QDoubleSpinBox*>(w)->value();
            break;
        case Alan::Tamsayi:
            v = static_cast<QSpinBox*>(w)->value();
            break;
        case Alan::Onay:
            v = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0;
            break;
        }
        out.insert(QString::fromLatin1(a.kolon), v);
    }
    // an account field left blank is no account, not its mask
    if (TDm::BosHesapNo(EdtHesapNo->text().trimmed()))
        out.insert(QStringLiteral("onmhshesapno"), QString());
    // The path comes from the member, not from a widget. One left from another card would be
    // stored with this one, which is why BtnEkleClick, BtnVazgecClick and BtnSilClick clear it.
    out.insert(QStringLiteral("resimyolu"), ResimYolu);
    return out;
}

void TFrmYeniCari::degerleriGoster(const QVariantMap& kart)
{
    for (const CariKartAlani& a : cariKartAlanlari()) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(a.kontrol));
        // A column missing from the map gives an empty value: blank text, 0 or no tick.
        const QVariant v = kart.value(QString::fromLatin1(a.kolon));
        switch (a.tur) {
        case Alan::Metin:
            static_cast<QLineEdit*>(w)->setText(v.toString());
            break;
        case Alan::Tarih:
            static_cast<QLineEdit*>(w)->setText(tarihMetni(v));
            break;
        case Alan::Memo:
            static_cast<QPlainTextEdit*>(w)->setPlainText(v.toString());
            break;
        case Alan::Yazi: {
            auto* c = static_cast<QComboBox*>(w);
            if (c->isEditable()) {
                c->setCurrentIndex(-1);
                c->setEditText(v.toString());
            } else {
                // the stored type is shown even when it is no longer active
                if (c->findText(v.toString(), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                    c->addItem(v.toString());
                secimYap(c, v.toString());
            }
            break;
        }
        case Alan::Secim:
            // A value that is not on the list shows as no choice; unlike with Yazi, it is not
            // added.
            secimYap(static_cast<QComboBox*>(w), v.toString());
            break;
        case Alan::Ondalik:
            static_cast<QDoubleSpinBox*>(w)->setValue(v.toDouble());
            break;
        case Alan::Tamsayi:
            static_cast<QSpinBox*>(w)->setValue(v.toInt());
            break;
        case Alan::Onay:
            static_cast<QCheckBox*>(w)->setChecked(v.toInt() == 1);
            break;
        }
    }
}

void TFrmYeniCari::sayilariOku()
{
    // Uses the number in EdtKartNo, so the field has to hold the right card already.
    const CrmSayilari s = servis().crmSayilari(EdtKartNo->text().trimmed());
    EdtMagazaSayisi->setText(QString::number(s.magaza));
    EdtFirmaSayisi->setText(QString::number(s.firma));
    EdtDistributorSayisi->setText(QString::number(s.distributor));
}

bool TFrmYeniCari::KayitOku(const QString& Kart_No)
{
    // kartyetkim is part of the search: a card outside the user's filter looks the same as a
    // missing one, and the form is left unchanged.
    const std::optional<QVariantMap> kart = servis().oku(Kart_No, kartyetkim);
    if (!kart)
        return false;
    degerleriGoster(*kart);
    // Looked up by the codes degerleriGoster has just put into the fields, so this must follow it.
    lblBankaUnvan->setText(Dm->GetBankaUnvanList(EdtBankaKodu->text()));
    lblSubeUnvan->setText(Dm->GetSubeUnvan(EdtBankaKodu->text(), EdtSubeKodu->text()));
    ResimYolu = kart->value(QStringLiteral("resimyolu")).toString();
    resimGoster(ResimYolu);
    sayilariOku();
    Gecis(Gozat);
    // after the mode change, which clears the tick in the empty and add modes
    cxCheckBox1->setChecked(EdtFaturaAdres->toPlainText() == EdtTeslimatAdres->toPlainText());
    return true;
}

// ---- the bar --------------------------------------------------------------------------

void TFrmYeniCari::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    // a new card starts empty: no picture carried over from the card shown before
    ResimYolu.clear();
    resimGoster(QString());
    CariNo = servis().siradakiNo();
    // Kept until saving: BtnKaydetClick compares the number with m_oneri to tell the service
    // whether the drawn one was left in place.
    m_oneri = CariKartService::kartNoMetni(CariNo);
    m_oneriHesap = CariKartService::altHesapOnerisi(m_kebir, m_oneri);
    EdtKartNo->setText(m_oneri);
    // Fills in the account and tries to read a card with this number; if there is one, the mode is
    // Gozat afterwards.
    EdtKartNoExit();
    if (glbDurum != Ekle)
        return;   // the drawn number belongs to a card, which is shown
    CbAktif->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    for (const char* n : {"EdtHesapAcilisTarih", "EdtMutabakatTarih", "EdtKurulusTarih"})
        findChild<QLineEdit*>(QString::fromLatin1(n))->setText(bugun);
    cbKurFarki->setChecked(true);
    // Held within the index range 0 to 3: a stored 7 selects 3, a stored -1 selects 0.
    cbDefaultPB->setCurrentIndex(std::clamp(userPrefs().varsayilanpb, 0, 3));
    EdtUnvan->setFocus();
}

void TFrmYeniCari::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    Gecis(Degistir);
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    EdtUnvan->setFocus();
}

void TFrmYeniCari::BtnVazgecClick()
{
    // Empties the form instead of going back to the card, after Degistir too.
    Gecis(Bos);
    ResimYolu.clear();
    resimGoster(QString());
}

void TFrmYeniCari::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    // One snapshot serves the check, the questions and the store, so they work on the same values.
    const QVariantMap kart = degerler();
    // the checks come before any transaction
    if (!calistir([&] { CariKartService::denetle(kart); }))
        return;
    Dm->ReConn_to_DB();
    const QString kayitYok = QStringLiteral("Kayıt Tamamlanamadı!");
    // A refusal is shown like a failed save, with this error as its cause; it is handed to
    // showError and not thrown.
    const Error vazgecildi(QStringLiteral("Kayıt kullanıcının cevabıyla durduruldu."), QStringLiteral("EAbort"));
    CariKartService::Kayit k;
    k.kart = kart;
    k.yeni = glbDurum == Ekle;
    if (k.yeni) {
        // the questions come before the transaction
        OnMhsHesapNoAcalim = false;
        const QString hesap = kart.value(QStringLiteral("onmhshesapno")).toString();
        // An account left blank is not asked about. For a filled one that does not exist yet, No
        // ends the save and Yes sets altHesapAc for the service.
        if (!TDm::noktasil(hesap).trimmed().isEmpty() && !servis().altHesapVar(hesap)) {
            if (Dialogs::messageDlg(QStringLiteral("Ön Muhasebe Hesaplarında bu hesap numarası mevcut değil. Otomatik açılsın mı?"),
                                    DlgType::Confirmation, {DlgButton::Yes, DlgButton::No})
                != DlgButton::Yes) {
                Dialogs::showMessage(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
                Dialogs::showError(kayitYok, vazgecildi);
                return;
            }
            OnMhsHesapNoAcalim = true;
        }
        if (Dialogs::messageDlg(QStringLiteral("Varsayılan Parabirimi : ") + cbDefaultPB->currentText()
                                    + QStringLiteral(" - Devam Edilsin Mi?"),
                                DlgType::Confirmation, {DlgButton::Yes, DlgButton::No})
            != DlgButton::Yes) {
            cbDefaultPB->setFocus();
            Dialogs::showError(kayitYok, vazgecildi);
            return;
        }
        k.altHesapAc = OnMhsHesapNoAcalim;
        k.oneriKorundu = kart.value(QStringLiteral("kartno")).toString().trimmed() == m_oneri;
        k.onerilenAltHesap = m_oneriHesap;
    }
    CariKartService::Sonuc s;
    // On failure the form keeps its mode and fields, so the user can correct them and save again.
    if (!calistir([&] { s = servis().kaydet(k); }, kayitYok))
        return;
    const bool yeniNo = s.kartNo != kart.value(QStringLiteral("kartno")).toString().trimmed();
    // Must precede the lines below: hesapKodu reads EdtKartNo, and the right has to go to the
    // number actually stored, which may differ from the one sent.
    EdtKartNo->setText(s.kartNo);
    EdtHesapNo->setText(s.hesapNo);
    // the right just granted admits the card in this session too
    QStringList& haklar = m_kebir == QLatin1String("120") ? Dm->SLMusteriKartYetki : Dm->SLSaticiKartYetki;
    if (!haklar.contains(hesapKodu()))
        haklar << hesapKodu();
    // Built again after the right is added; KayitOku, the search and the key list go through this
    // filter.
    kartyetkim = GetCariKartFiltre(QStringLiteral("kartno"));
    EdtUnvan->setFocus();
    Gecis(Gozat);
    // Needed after a new card, because add mode had cleared the counts.
    sayilariOku();
    if (yeniNo)
        Dialogs::showMessage(QStringLiteral("Bu numara başka bir kayıtta kullanıldığından kart %1 numarasıyla, "
                                            "%2 hesabıyla kaydedildi.")
                                 .arg(s.kartNo, s.hesapNo.isEmpty() ? QStringLiteral("ön muhasebe") : s.hesapNo));
}

void TFrmYeniCari::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    const QString no = EdtKartNo->text().trimmed();
    if (servis().hareketVar(no)) {
        Dialogs::showMessage(QStringLiteral("CariNo ile İşlemler Var!Silemezsiniz!"));
        return;
    }
    // The mode is tested first, so outside Gozat the confirmation is not even shown.
    if (glbDurum != Gozat || !silmeOnay())
        return;
    if (!calistir([&] { servis().sil(no, EdtHesapNo->text()); }))
        return;
    Gecis(Bos);
    ResimYolu.clear();
    resimGoster(QString());
}

// ---- the number field and the lookups ---------------------------------------------------

void TFrmYeniCari::keyPressEvent(QKeyEvent* e)
{
    // Return and keypad Enter both move on to the next field; with Shift the key goes to the base
    // class. A multi-line box uses Enter for itself and does not pass it up to here.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & Qt::ShiftModifier)) {
        focusNextChild();
        return;   // the key itself is swallowed: no default button fires
    }
    TFTanimKart::keyPressEvent(e);
}

QStringList TFrmYeniCari::anahtarListesi()
{
    return servis().numaralar(kartyetkim);
}

QString TFrmYeniCari::aramaSql() const
{
    // kartyetkim must be a complete condition; an empty one would leave the statement ending in
    // "and".
    return QStringLiteral("select KartNo,Unvan,Yetkili,TelNo,FaxNo,Adres,Semt,Il,mstip  From om_kr_mskart Where kebir=")
           + sqlQuote(m_kebir) + QStringLiteral(" and ") + kartyetkim;
}

void TFrmYeniCari::anahtarCikisAdimi()
{
    EdtKartNoExit();
}

void TFrmYeniCari::EdtKartNoExit()
{
    const QString no = EdtKartNo->text().trimmed();
    if (glbDurum != Ekle || no.isEmpty())
        return;
    // Replaces whatever account stood there, even one chosen by hand. If the number belongs to a
    // card, KayitOku then shows that card with its own account and leaves add mode.
    EdtHesapNo->setText(CariKartService::altHesapOnerisi(m_kebir, no));
    KayitOku(no);
}

void TFrmYeniCari::EdtKartNoPropertiesButtonClick()
{
    AnahtarAra();
}

void TFrmYeniCari::EdtHesapNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // For m_kebir 120 the pattern is '120%', so accounts beginning with 120 are offered. The pick
    // comes back in gvListeleReturn1, which the lookups share through Dm, so it is read at once.
    if (ara(QStringLiteral("EdtHesapNo"),
            QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where hesapno like(") + sqlQuote(m_kebir + u'%')
                + QStringLiteral(") and aktif=1"),
            QStringLiteral("hesapno"), QStringLiteral("60,120"), EdtHesapNo->text()))
        EdtHesapNo->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::EdtBankaKoduPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("EdtBankaKodu"), QStringLiteral("select bankano,Unvan From om_kr_bankalar"),
             QStringLiteral("bankano;unvan"), QStringLiteral("60,120"), EdtBankaKodu->text()))
        return;
    EdtBankaKodu->setText(Dm->gvListeleReturn1);
    lblBankaUnvan->setText(Dm->gvListeleReturn2);
}

void TFrmYeniCari::EdtSubeKoduPropertiesButtonClick()
{
    // Branches are listed by bank, so nothing opens without a bank code.
    if ((glbDurum != Ekle && glbDurum != Degistir) || EdtBankaKodu->text().trimmed().isEmpty())
        return;
    if (!ara(QStringLiteral("EdtSubeKodu"),
             QStringLiteral("select subeno,Unvan From om_kr_subeler where bankano=") + sqlQuote(EdtBankaKodu->text()),
             QStringLiteral("subeno;unvan"), QStringLiteral("60,120"), EdtSubeKodu->text()))
        return;
    EdtSubeKodu->setText(Dm->gvListeleReturn1);
    lblSubeUnvan->setText(Dm->gvListeleReturn2);
}

void TFrmYeniCari::EdtMusteriTemsilcisiPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtMusteriTemsilcisi"), QStringLiteral("Select unvan From om_KR_MUSTERITEMSILCI"),
            QStringLiteral("unvan"), QStringLiteral("100"), EdtMusteriTemsilcisi->text()))
        EdtMusteriTemsilcisi->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::EdtSatisTemsilcisiPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtSatisTemsilcisi"), QStringLiteral("Select unvan From om_KR_MUSTERITEMSILCI"),
            QStringLiteral("unvan"), QStringLiteral("100"), EdtSatisTemsilcisi->text()))
        EdtSatisTemsilcisi->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::BtnKartTipiClick()
{
    menuSession().glbKebir = m_kebir;   // the types of this card's class
    TFrmKartTipi::CariKarttanAc(this);
    // Saved before listeleriDoldur clears the box. A type that is no longer active leaves it
    // without a selection.
    const QString tip = CbKartTipi->currentText();
    listeleriDoldur();
    secimYap(CbKartTipi, tip);
}

void TFrmYeniCari::cxCheckBox1Click()
{
    // Copies once, on ticking: unticking changes nothing, and later edits of the first address are
    // not followed.
    if ((glbDurum != Ekle && glbDurum != Degistir) || !cxCheckBox1->isChecked())
        return;
    EdtTeslimatAdres->setPlainText(EdtFaturaAdres->toPlainText());
    findChild<QLineEdit*>(QStringLiteral("EdtTeslimatSemt"))->setText(findChild<QLineEdit*>(QStringLiteral("EdtFaturaSemt"))->text());
    secimYap(CbTeslimatIl, CbFaturaIl->currentText());
    // A typed value that is not on the list is not carried over; the box is emptied.
    if (CbTeslimatIl->currentIndex() < 0)
        CbTeslimatIl->setEditText(QString());
    secimYap(CbTeslimatUlke, CbFaturaUlke->currentIndex() >= 0 ? CbFaturaUlke->currentText() : QString());
}

} // namespace talvo

