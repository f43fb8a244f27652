// The bordro form and the stored bordros: the form read as a bordro and a bordro shown on
// it, and the handlers that change or walk them (change, save, delete, cancel, navigation,
// the number field). The writes are BordroKayit's.
#include "cheques/BordroForm.h"

#include "cheques/BordroKayit.h"
#include "core/Dm.h"
#include "finance/BelgeDamgasi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QScopeGuard>

namespace talvo {

namespace {

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace

// Where the kind takes its cheques from an earlier place (kaynakYer set), a line is known by its
// BelgeNo; otherwise the number printed on the cheque or note decides, in the column araciOf
// names. Blanks alone count as no number.
bool TFBordroForm::numarasiz(int row) const
{
    const QString alan = *m_tur.kaynakYer ? QStringLiteral("BelgeNo") : QLatin1String(araciOf(m_tur).noAlan);
    return mt->value(row, alan).toString().trimmed().isEmpty();
}

// A line is empty when nothing but defaults stands in it. BelgeNo is compared with BelgeNoOneri
// rather than with an empty text, because a serial the form proposed is no entry of the user,
// while one typed over the proposal is. CariPB and CariKur are left out of the test, so a line
// holding only a currency still counts as empty.
bool TFBordroForm::satirBos(int row) const
{
    if (!numarasiz(row))
        return false;
    for (const char* alan : {"BK", "SK", "HesapNo", "Kesideci", "KarneNo"})
        if (!mt->value(row, QLatin1String(alan)).toString().trimmed().isEmpty())
            return false;
    return !mt->value(row, QStringLiteral("Vade")).toDate().isValid() && mt->value(row, QStringLiteral("Tutar")).toDouble() == 0 &&
           mt->value(row, QStringLiteral("BelgeNo")).toString() == mt->value(row, QStringLiteral("BelgeNoOneri")).toString();
}

// True only for the line being entered at this moment: current, still new and without its number.
// bordro() leaves such a line out, so reading the form in mid-entry yields no half-filled cheque.
bool TFBordroForm::bekleyenNumarasiz(int row) const
{
    return row == dbgTV->currentRow() && dbgTV->isNewRow() && numarasiz(row);
}

// Builds the bordro purely from what the form shows and refuses nothing itself; BordroKayit does
// the checking. The change, save and delete handlers share it, so it has to cope with fields that
// are incomplete.
Bordro TFBordroForm::bordro() const
{
    Bordro b;
    b.bordroNo = EdtBordroNo->text().trimmed().toLongLong();
    damgayiYaz(*this, b);
    b.tip = m_tur.tip;
    const auto deger = [&](const BaslikAlani& a) { return *a.edit ? alan(s(a.edit))->text().trimmed() : QString(); };
    b.geldigi = deger(m_tur.geldigi);
    b.gittigi = deger(m_tur.gittigi);
    b.cariNo = deger(m_tur.cari);
    // A text that is no date leaves the field at its default instead of ending the read. For tarih
    // the save's checks then refuse the invalid date with a message of their own.
    try {
        b.tarih = fmt::strToDate(Tarih->text());
    } catch (const ConvertError&) {
    }
    try {
        b.dtarih = fmt::strToDate(DTarih->text());
    } catch (const ConvertError&) {
    }
    b.dsaat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    b.paraBirimi = CbParaBirimi->currentText();
    // With nothing selected currentIndex() is -1, which qMax turns into 0. Kinds without the
    // account dimension store "0" whatever the box shows.
    b.karsiliksiz = cariBoyutlu(m_tur) ? QString::number(qMax(0, CbCk->currentIndex())) : QStringLiteral("0");
    b.ht = qMax(0, CbTip->currentIndex());
    b.satisNo = EdtSatis->text().trimmed();
    // The sale number counts only for ht 1, and a text that is no number becomes 0 here. The raw
    // text stays in satisNo so that the save can convert it strictly and report a wrong entry.
    b.shn = b.ht == 1 ? b.satisNo.toLongLong() : 0;
    b.devir = ChkDevirCeki->isChecked();
    b.aciklama = EdtAciklama->text();
    b.drm = cb_Drm->currentText();
    islemKurlari(b.kur1, b.kur2, b.kur3);
    for (int r = 0; r < mt->rowCount(); ++r) {
        // the empty line a moving bordro opens with is no cheque, nor a line being entered without its number
        if ((*m_tur.kaynakYer && numarasiz(r)) || bekleyenNumarasiz(r))
            continue;
        BordroSatiri l;
        l.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        l.belgeNo = mt->value(r, QStringLiteral("BelgeNo")).toString().trimmed();
        // A serial differing from the proposed one was typed by hand: with M120 proposed and M500
        // in the cell this is true. KayitOku puts the stored serial in both columns, so an
        // untouched stored line gives false.
        l.belgeElle = l.belgeNo != mt->value(r, QStringLiteral("BelgeNoOneri")).toString();
        l.karneNo = mt->value(r, QStringLiteral("KarneNo")).toString();
        l.cekNo = mt->value(r, QLatin1String(araciOf(m_tur).noAlan)).toString();
        l.bk = mt->value(r, QStringLiteral("BK")).toString();
        l.sk = mt->value(r, QStringLiteral("SK")).toString();
        l.vade = mt->value(r, QStringLiteral("Vade")).toDate();
        l.tutar = mt->value(r, QStringLiteral("Tutar")).toDouble();
        l.kesideci = mt->value(r, QStringLiteral("Kesideci")).toString();
        l.hesapNo = mt->value(r, QStringLiteral("HesapNo")).toString();
        l.cariPb = mt->value(r, QStringLiteral("CariPB")).toString();
        l.cariKur = mt->value(r, QStringLiteral("CariKur")).toDouble();
        l.link = mt->value(r, QStringLiteral("Link_CariHareketNo")).toString();
        l.sonLink = mt->value(r, QStringLiteral("SonLink_CariHareketNo")).toString();
        // A line that was not read from the database has no SonDurum yet. It counts as 1, the free
        // state, because 0 would make hareketGormus refuse the bordro.
        l.sonDurum = mt->value(r, QStringLiteral("SonDurum")).isNull() ? 1 : mt->value(r, QStringLiteral("SonDurum")).toInt();
        l.oBordroNo = mt->value(r, QStringLiteral("OBordroNo")).toLongLong();
        // a settled exchange difference stays settled when the bordro is changed
        for (const BordroSatiri& o : m_okunanSatirlar)
            if (o.belgeNo == l.belgeNo) {
                // These values have no column in the grid, so they are carried over from the lines
                // KayitOku kept, matched by serial. A line whose serial is not among them keeps
                // the defaults.
                l.kurFarkiBitti = o.kurFarkiBitti;
                std::copy(std::begin(o.cariKurlari), std::end(o.cariKurlari), std::begin(l.cariKurlari));
                break;
            }
        b.satirlar << l;
    }
    return b;
}

// Shows a stored bordro and leaves the form in Gozat, returning true. If none can be read it
// returns false: a deleted number empties the form for kinds with silinmisBos, and otherwise the
// form goes to Ekle.
bool TFBordroForm::KayitOku(qint64 no)
{
    // The guard turns repainting on again on every way out, including the early return for a
    // missing bordro and an exception during the read.
    const auto ac = qScopeGuard([this] { dbgTV->setUpdatesEnabled(true); });
    dbgTV->setUpdatesEnabled(false);
    BordroService servis(*Dm, m_tur);
    const std::optional<Bordro> okunan = servis.oku(no);
    if (!okunan) {
        if (m_tur.silinmisBos && servis.silinmis(no))
            BtnVazgecClick();
        else
            DurumDegistir(QStringLiteral("Ekle"));
        return false;
    }
    const Bordro& b = *okunan;
    satirlariBosalt();
    {
        // AutoEdit is true only while this block fills the fields. The rollback restores its
        // former value at the end of the block, also when something inside throws.
        const QScopedValueRollback t(AutoEdit, true);
        EdtBordroNo->setText(QString::number(b.bordroNo));
        // Remembering the number shown keeps an unforced EdtBordroNoExit from reading the same
        // bordro a second time.
        m_okunanNo = EdtBordroNo->text();
        const auto yaz = [&](const BaslikAlani& a, const QString& v) {
            if (*a.edit) {
                alan(s(a.edit))->setText(v);
                // Setting the text by code does not raise the edit's editingFinished signal, so
                // the exit step of the field is run by hand after its value is in place.
                alanCikis(s(a.edit));
            }
        };
        yaz(m_tur.geldigi, b.geldigi);
        yaz(m_tur.gittigi, b.gittigi);
        yaz(m_tur.cari, b.cariNo);
        EdtAciklama->setText(b.aciklama);
        Tarih->setText(fmt::dateToStr(b.tarih));
        DTarih->setText(b.dtarih.toString(QStringLiteral("dd/MM/yyyy")));
        DSaat->setText(b.dsaat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
        CbParaBirimi->setCurrentIndex(CbParaBirimi->findText(b.paraBirimi));
        CbCk->setCurrentIndex(b.karsiliksiz.toInt());
        // An index outside the list would point at no entry, so it becomes -1, which clears the
        // selection. findText gives the same -1 for a currency or drm the boxes do not hold.
        CbTip->setCurrentIndex(b.ht >= 0 && b.ht < CbTip->count() ? b.ht : -1);
        CbTipChange();
        EdtSatis->setText(QString::number(b.shn));
        damgayiOku(*this, b);
        cb_Drm->setCurrentIndex(cb_Drm->findText(b.drm));
        ChkDevirCeki->setChecked(b.devir);
        flg_Devir = b.devir ? QStringLiteral("1") : QStringLiteral("0");
        islemKurlariniYaz(b.kur1, b.kur2, b.kur3);
        OncekiCariHareket.clear();
        m_okunanSatirlar = b.satirlar;
        mt->beginUpdate();
        for (const BordroSatiri& l : b.satirlar) {
            // BelgeNoOneri receives the stored serial as well. Without that, bordro() would take
            // each stored line for one numbered by hand and the save would check its serial as a
            // new entry.
            const int r = mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},
                                                    {QStringLiteral("BelgeNo"), l.belgeNo},
                                                    {QStringLiteral("BelgeNoOneri"), l.belgeNo},
                                                    {QStringLiteral("KarneNo"), l.karneNo},
                                                    {QLatin1String(araciOf(m_tur).noAlan), l.cekNo},
                                                    {QStringLiteral("BK"), l.bk},
                                                    {QStringLiteral("Banka"), Dm->GetBankaUnvanList(l.bk)},
                                                    {QStringLiteral("SK"), l.sk},
                                                    {QStringLiteral("Sube"), Dm->GetSubeUnvan(l.bk, l.sk)},
                                                    {QStringLiteral("BkOnceki"), l.bk},
                                                    {QStringLiteral("SkOnceki"), l.sk},
                                                    {QStringLiteral("Vade"), l.vade},
                                                    {QStringLiteral("Tutar"), l.tutar},
                                                    {QStringLiteral("Kesideci"), l.kesideci},
                                                    {QStringLiteral("HesapNo"), l.hesapNo},
                                                    {QStringLiteral("CariPB"), l.cariPb},
                                                    {QStringLiteral("CariKur"), l.cariKur},
                                                    {QStringLiteral("Link_CariHareketNo"), l.link},
                                                    {QStringLiteral("SonLink_CariHareketNo"), l.sonLink},
                                                    {QStringLiteral("SonDurum"), l.sonDurum},
                                                    {QStringLiteral("OBordroNo"), QString::number(l.oBordroNo)}});
            satirKaydet(r);
            // Each link is followed by a comma, the last one too: links 15 and 18 give "15,18,".
            OncekiCariHareket += l.link + QLatin1Char(',');
        }
        mt->endUpdate();
        durumaGec(QStringLiteral("Gozat"));
        // the mail box belongs to the print, which works in Gozat
        chbMail->setEnabled(true);
        cbMail->setEnabled(chbMail->isChecked());
    }
    vadeOrtalamasi();
    // an approved request stands in for a missing right
    if (*m_tur.istekTuru) {
        istekOnayi(Dm->IstekKontrol(Dm->glbKullaniciAdi, s(m_tur.istekTuru), EdtBordroNo->text()));
    }
    return true;
}

// Opens a shown bordro for change. Both refusals are decided here from the values on the form, to
// spare the user useless typing; the save repeats them against the stored rows, since another
// workstation may act in between.
void TFBordroForm::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const Bordro b = bordro();
    BordroKayit motor(*Dm, m_tur);
    QString red = motor.gunSiniri(b.dtarih);
    if (red.isEmpty())
        red = motor.hareketGormus(b, false);
    if (!red.isEmpty()) {
        Dialogs::showMessage(red);
        return;
    }
    durumaGec(QStringLiteral("Degistir"));
    Dm->ReConn_to_DB();
    // Kinds with this flag get the server's time when the change begins, cut to the minute with
    // the seconds set to 00.
    if (m_tur.degistirSaatTazele)
        DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
}

// The order matters: the cell editor is committed first so that its value reaches the table, then
// an empty pending line is dropped, and only then is the current line posted and the form read.
// Reading earlier would miss the last cell typed.
void TFBordroForm::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    const bool yeni = glbDurum == Ekle;
    if (yeni)
        Dm->ReConn_to_DB();
    // a new line that only took its defaults (the account's currency, say) is no line; with
    // no numbered line at all the bordro has none, which the checks say before any line check
    if (!dbgTV->commitEditor())
        return;
    const int bekleyen = dbgTV->currentRow();
    if (bekleyen >= 0 && dbgTV->isNewRow() && satirBos(bekleyen))
        dbgTV->deleteCurrentRow();
    bool numarali = false;
    for (int r = 0; r < mt->rowCount() && !numarali; ++r)
        numarali = !numarasiz(r);
    if (numarali && !dbgTV->postRow())
        return;
    // the closing step of every save, after success or a handled failure
    const auto kapanis = qScopeGuard([this] { TFBaseHareket::BtnKaydetClick(); });
    Bordro b = bordro();
    bool basarisiz = false;
    // kaydet works on b by reference, so after success b holds the number and version really
    // stored. A BordroRed carries the name of the field it concerns, which is handed to odakla.
    if (!kayitYap<BordroRed>([&] { BordroKayit(*Dm, m_tur).kaydet(b, yeni); },
                             [this](const BordroRed& r) { odakla(r.alan()); },
                             [&] {
                                 mt->sort(QStringLiteral("SiraNo"));
                                 basarisiz = true;
                             })) {
        // a change that failed leaves no half-changed bordro on the form
        if (basarisiz && !yeni) {
            satirlariBosalt();
            durumaGec(QStringLiteral("Bos"));
        }
        return;
    }
    // the bordro is committed: what is left cannot undo it
    kayitSonrasiOku(b.bordroNo, [&] {
        sessizEkle(AutoEdit);
        KayitOku(b.bordroNo);
    });
    try {
        IniFile ini(iniYolu());
        const QString bolum = s(m_tur.iniBolum);
        // Each item of iniYaz pairs a field with a key: EdtA=X stores the text of EdtA under X.
        // Items whose field the form does not have are skipped.
        for (const QString& cift : s(m_tur.iniYaz).split(u',', Qt::SkipEmptyParts))
            if (QLineEdit* e = alan(cift.section(u'=', 0, 0)))
                ini.writeString(bolum, cift.section(u'=', 1), e->text());
        ini.writeString(bolum, QStringLiteral("Drm"), b.drm);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(QStringLiteral("%1 numaralı bordro kaydedildi, ancak son seçimler saklanamadı.\n%2")
                                 .arg(QString::number(b.bordroNo), e.message()));
    }
}

// The kind decides whether the confirmation comes before or after the test for moved cheques; it
// is asked once either way. A refusal at any step leaves the form as it was.
void TFBordroForm::BtnSilClick()
{
    if (!silinebilir())
        return;
    const auto onay = [] {
        return Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                                   {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes;
    };
    if (m_tur.silSoruOnce && !onay())
        return;
    const Bordro b = bordro();
    BordroKayit motor(*Dm, m_tur);
    const QString red = motor.hareketGormus(b, true);
    if (!red.isEmpty()) {
        Dialogs::showMessage(red);
        return;
    }
    if (!m_tur.silSoruOnce && !onay())
        return;
    QList<int> kalan;
    // The version read with the bordro goes along, so that the claim in the transaction can
    // compare it with the stored one.
    if (!kayitYap<BordroRed>([&] { kalan = motor.sil(b.bordroNo, b.degisiklikNo); }, {}))
        return;
    // sil returns the line numbers whose ledger row is still live after the commit, and one
    // message is shown for each. The bordro itself is deleted by then, so the form is emptied all
    // the same.
    for (qsizetype i = 0; i < kalan.size(); ++i)
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

void TFBordroForm::Gez(int yon)
{
    bool ok = false;
    // An empty or non-numeric setting leaves ok false, and -1 is passed instead of an account
    // number.
    const qint64 shn = onAyar.SatisHesapNo.trimmed().toLongLong(&ok);
    belgeGezin(yon, BordroService(*Dm, m_tur).numaralar(ok ? shn : -1), EdtBordroNo->text(), [this] { BtnVazgecClick(); },
               [this](qint64 no) {
                   sessizEkle(AutoEdit);
                   KayitOku(no);
               });
}

// Reads the bordro whose number was typed, in Ekle only. An unforced exit with the number already
// read does nothing; a forced one, from Enter or the lookup, reads it again.
void TFBordroForm::EdtBordroNoExit(bool zorla)
{
    if (glbDurum != Ekle)
        return;
    // these kinds take the cheque typed below on Enter in the number field
    if (zorla && m_tur.bordroNoCekAlir && EdtBelgeNo && !EdtBelgeNo->text().trimmed().isEmpty()) {
        EdtBelgeNoExit();
        return;
    }
    const QString metin = EdtBordroNo->text().trimmed();
    if (metin.isEmpty() || (!zorla && metin == m_okunanNo))
        return;
    m_okunanNo = metin;
    if (const std::optional<qint64> no = cevrilenBelgeNo(metin))
        KayitOku(*no);
}

void TFBordroForm::EdtBordroNoButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // The exit is forced after a pick, so choosing the number that was read last still loads it.
    if (araYaz(EdtBordroNo, BordroService(*Dm, m_tur).aramaSql(), QStringLiteral("BordroNo"),
               QStringLiteral("60,70,90,90,200")))
        EdtBordroNoExit(true);
    EdtBordroNo->setFocus();
}

// Discards what is on the form without touching the database. Gez and KayitOku use it too when
// they need an empty form.
void TFBordroForm::BtnVazgecClick()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

void TFBordroForm::BtnCikisClick()
{
    close();
}

} // namespace talvo
