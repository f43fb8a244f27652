// TFrmSatisIadesi: showing and closing, the modes, loading, navigation, the invoiced guards,
// the header fields and the save. Reading goes through SatisIadeService, checking, saving
// and deleting through SatisIadeKayitService.
#include "sales/SatisIadesi.h"

#include "accounts/OzelCariAcici.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/SatisBaslikOrtak.h"
#include "sales/SatisBelgeGorunumu.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisFoy.h"
#include "sales/SatisKayitAkisi.h"
#include "sales/SatisPara.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

namespace {

// Names the ini section for the layout choice, the warehouse and the currency, and is also handed
// to LoadGrid; with another text the values already stored would no longer be found.
const QString kBolum = QStringLiteral("SatisIadesi");
const QString kKayitHatasi = QStringLiteral("Kayıt Tamalanamadı!");

} // namespace

// The icon name goes into the "resim" property even without Dm, because only the pixmap needs the
// program folder. The constructor relies on this when it sets the first state.
void TFrmSatisIadesi::setCariResmi(bool faturali)
{
    const QString ad = faturali ? QStringLiteral("ok.ico") : QStringLiteral("close.ico");
    LbCari->setProperty("resim", ad);
    if (Dm)
        LbCari->setPixmap(QPixmap(QDir(Dm->ExeYolu).filePath(QStringLiteral("Picture/") + ad)));
}

// ---- show and close -----------------------------------------------------------------------

void TFrmSatisIadesi::FormShow()
{
    TFBaseHareket::FormShow();
    // Registered before the Dm test, so the form can be found even without a data module; the
    // destructor takes the entry back.
    Screens::setInstance(QStringLiteral("TFrmSatisIadesi"), this);
    if (!Dm)
        return;
    Link_FaturaSistemNo = 0;
    onAyarlariUygula();
    Dm->LoadGrid(QString(), kBolum, this, dbgTVSatis);
    try {
        // Only an index the combo really has is taken. With its two layouts 0 and 1 are accepted,
        // while a stored 2 or -1 leaves the current choice alone.
        const int foy = IniFile(formsIni()).readInteger(kBolum, QStringLiteral("Foy"), 0);
        if (foy >= 0 && foy < CbFoyKalemleri->count())
            CbFoyKalemleri->setCurrentIndex(foy);
    } catch (const Error&) {
        // a missing or unreadable choice keeps the first layout
    }
    tekDepo();
}

void TFrmSatisIadesi::FormClose()
{
    TFBaseHareket::FormClose();
    if (!Dm)
        return;
    izgaraVeFoyuSakla();
}

// ---- modes ----------------------------------------------------------------------------------

void TFrmSatisIadesi::modGec(const QString& durum)
{
    DurumDegistir(durum);
    // The layout choice is read before Temizle and written back after it, so a change of mode does
    // not lose it; an index of -1 (nothing chosen) becomes 0.
    const int foy = CbFoyKalemleri->currentIndex();
    Temizle(this);
    CbFoyKalemleri->setCurrentIndex(foy < 0 ? 0 : foy);
    tekDepo();
    // the mail choice belongs to the printing of a stored return
    ChbMail->setEnabled(TFBaseHareket::glbDurum != Bos);
    // The format follows the tick and not the mode, so it has to be set again here after the form
    // was cleared.
    cbMail->setEnabled(ChbMail->isChecked());
}

void TFrmSatisIadesi::bosMod()
{
    satirlariBosalt();
    modGec(QStringLiteral("Bos"));
    setCariResmi(false);
}

// modGec clears the form, so the proposed values are written only after it. The fields that
// identify a stored return are reset as well, since kayitDurumu would otherwise carry them over
// from the return shown before.
void TFrmSatisIadesi::BtnEkleClick()
{
    satirlariBosalt();
    modGec(QStringLiteral("Ekle"));
    // The number is a proposal for display: kayitDurumu sends 0 for a new return, and the final
    // number comes back from kaydet. The waybill field starts with the same number, but its text
    // is read when saving.
    const QString no = servis().sonrakiNo();
    Edthareketno->setText(no);
    EdtcariNo->setFocus();
    DTarih->setText(TDm::GetSqlDate().toString(kSatisTarihBicimi));
    DSaat->setText(satisSaatMetni(TDm::GetSqlTime()));
    EdtIrsaliyeNo->setText(no);
    SonSiraNo = 0;
    Link_FaturaSistemNo = 0;
    GuidStr.clear();
    KayitForm = kSatisIadeFormNo;
    DegisiklikNo = 0;
    kur();
    try {
        const IniFile ini(formsIni());
        // A warehouse already in the field wins over the remembered one.
        if (EdtDepoNo->text().trimmed().isEmpty())
            EdtDepoNo->setText(ini.readString(kBolum, QStringLiteral("DepoKod")));
        // findText gives -1 for a currency that is not in the list, which leaves the combo without
        // a selection.
        chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(ini.readString(kBolum, QStringLiteral("ParaBirimi"))));
    } catch (const Error&) {
        // nothing remembered yet
    }
    tekDepo();
    setCariResmi(false);
    TamKdv = false;
    dbgTVSatis->setFocus();
    // AutoEdit marks writes made by the program; while it is set no first line is opened.
    if (!AutoEdit)
        dbgTVSatis->insertRow();
}

void TFrmSatisIadesi::BtnDegistirClick()
{
    degistirmeyeGec([this] { return SatisIadeKayitService(*Dm).engel(hareketNo(), false); });
}

void TFrmSatisIadesi::BtnSilClick()
{
    // One service object does both the check and the delete. DegisiklikNo is the value held since
    // loading, and the form is emptied only after satisYaz reports success, so a failed delete
    // leaves the return on screen.
    SatisIadeKayitService sv(*Dm);
    if (!silmeyeHazir([&] { return sv.engel(hareketNo(), true); }))
        return;
    if (!satisYaz([&] { sv.sil(hareketNo(), DegisiklikNo); }, *mtSatis, kKayitHatasi))
        return;
    bosMod();
}

// ---- loading --------------------------------------------------------------------------------

QString TFrmSatisIadesi::modelResmi(const QString& modelKod)
{
    return m_kartlar.modelResmi(*Dm, modelKod, false);
}

// Fills the rates and the lines from the stored return and then switches to Gozat. The pictures
// follow in gosterildi, which needs the rows added here.
void TFrmSatisIadesi::goster(SatisIadeService&, const IadeBelgesi& b, bool)
{
    Link_FaturaSistemNo = b.linkFatura;
    // a stored 0 takes the day's rate (the question where the day has none), never 1
    kurlariYaz(SatisService::kayitliKurlar(*Dm, b.kur, b.tarih));

    for (const IadeSatiri& l : b.satirlar) {
        QVariantMap v = ortakSatirAlanlari(l, l.bcode, modelResmi(l.modelKod));
        v.insert(QStringLiteral("OncekiBarkod"), l.barkodNo);
        mtSatis->appendRow(v);
        // Keeps the highest line number whatever the order of the lines: starting from 0, the
        // numbers 1, 4, 3 leave 4.
        SonSiraNo = qMax(SonSiraNo, l.siraNo);
    }
    setCariResmi(Link_FaturaSistemNo >= 1);
    modGec(QStringLiteral("Gozat"));
}

void TFrmSatisIadesi::ResimYukle()
{
    // The list is indexed by row, so it is rebuilt as a whole; the files themselves come from
    // m_resimOnbellek when they were read before.
    m_resimler.clear();
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        resimYukle(r);
}

void TFrmSatisIadesi::resimYukle(int row)
{
    // pictures come from the workstation's folder: not with a server login
    if (!Dm || !Dm->DbServerYolu.trimmed().isEmpty() || row < 0 || row >= mtSatis->rowCount())
        return;
    // Fills up with null pictures until each row has an entry, otherwise the write to
    // m_resimler[row] could lie outside the list.
    while (m_resimler.size() < mtSatis->rowCount())
        m_resimler << QPixmap();
    const QString yol = mtSatis->value(row, QStringLiteral("Resim")).toString();
    auto it = m_resimOnbellek.constFind(yol);
    // A missing file is remembered as a null picture too, so the disk is asked once per path. A
    // file that appears later is not seen until the form is created anew.
    if (it == m_resimOnbellek.cend())
        it = m_resimOnbellek.insert(yol, QFileInfo::exists(yol) ? QPixmap(yol) : QPixmap());
    m_resimler[row] = *it;
}

QPixmap TFrmSatisIadesi::satirResmi(int row) const
{
    // value() returns a null picture for a row outside the list, so rows added since the last load
    // need no test here.
    return m_resimler.value(row);
}

// ---- navigation and the number field ---------------------------------------------------------

void TFrmSatisIadesi::EdthareketnoExit()
{
    if (TFBaseHareket::glbDurum != Ekle || AutoEdit || Edthareketno->text().trimmed().isEmpty())
        return;
    // a text that is not a whole number is refused with the conversion error
    const qint64 no = fmt::strToInt64(Edthareketno->text().trimmed());
    // If the counter stands at 1205, leaving the field with 1205 keeps the new return, while 1180
    // goes on to load that return.
    if (no == servis().sonrakiNo().toLongLong())
        return;   // the number proposed for this new return
    KayitOku(no);
}

void TFrmSatisIadesi::EdthareketnoPropertiesButtonClick()
{
    // Limited to add mode because EdthareketnoExit, which loads the picked number, does nothing in
    // the other modes.
    if (TFBaseHareket::glbDurum == Ekle &&
        ara(Edthareketno, servis().numaraSecimSql(), QStringLiteral("HareketNo"),
            QStringLiteral("50,50,100,150,150,150,150,150")))
        EdthareketnoExit();
}

// ---- header -------------------------------------------------------------------------------------

bool TFrmSatisIadesi::EdtcariNoExit()
{
    // True lets the caller go on, also when there is nothing to check; false comes only from an
    // account that cariDenetle refuses.
    if (AutoEdit || !ekleVeyaDegistir() || cariNo().isEmpty())
        return true;
    if (!cariDenetle(EdtcariNo, EdtcariUnvan))
        return false;
    if (TFBaseHareket::glbDurum == Ekle) {
        // The account's default currency is taken for new returns only, so changing the account of
        // a stored return keeps its currency. A default that is not in the list is ignored.
        const int i = chb_ParaBirimi->findText(Dm->GetCariDefaultPBList(cariNo()).trimmed());
        if (i >= 0) {
            chb_ParaBirimi->setCurrentIndex(i);
            // Called directly so that lines already entered take the new currency too.
            chb_ParaBirimiPropertiesCloseUp();
        }
    }
    return true;
}

void TFrmSatisIadesi::EdtcariNoPropertiesButtonClick()
{
    if (ekleVeyaDegistir() && ara(EdtcariNo, SatisService(*Dm).cariAramaSql(), QStringLiteral("KartNo"),
                                  QStringLiteral("60,120,120,120,120,120")))
        EdtcariNoExit();
}

void TFrmSatisIadesi::EdtcariNoDblClick()
{
    if (TFBaseHareket::glbDurum != Gozat || cariNo().isEmpty())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184100)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    ozelCariEkraniAc(this, cariNo(), 184100);
}

void TFrmSatisIadesi::chb_ParaBirimiPropertiesCloseUp()
{
    if (!ekleVeyaDegistir() || paraBirimi().isEmpty())
        return;
    // AutoEdit stays raised for the whole loop and gets its old value back on leaving. Only the
    // currency field is written; the loop converts no prices.
    const QScopedValueRollback sessiz(AutoEdit, true);
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        mtSatis->setValue(r, QStringLiteral("ParaBirimi"), paraBirimi());
}

void TFrmSatisIadesi::chbMailClick()
{
    cbMail->setEnabled(ChbMail->isChecked());
}

void TFrmSatisIadesi::BtnEvrakEkleClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QStringLiteral("SATIS_IADE"), QStringLiteral("Satis_Iade"));
}

void TFrmSatisIadesi::btn1Click()
{
    // The template follows the user preference and not CbFoyKalemleri: 0 opens the model layout,
    // any other value the stock code layout.
    const bool stok = userPrefs().SVFoyKalem != 0;
    foySablonuDuzenle(this, report::templateFile(stok ? QStringLiteral("satisiadefoy") : QStringLiteral("satisiadefoymodel"),
                                                 Dm->ExeYolu));
}

// ---- save -----------------------------------------------------------------------------------------

IadeKaydi TFrmSatisIadesi::kayitDurumu()
{
    IadeKaydi k;
    k.ekle = TFBaseHareket::glbDurum == Ekle;
    // A new return goes out with 0 instead of the number on screen. Waybill number, date, time and
    // store are not set here; BtnKaydetClick adds them once the check has passed.
    k.hareketNo = k.ekle ? 0 : hareketNo();
    k.id = GuidStr;
    k.degisiklikNo = DegisiklikNo;
    k.cariNo = cariNo();
    k.depoKod = EdtDepoNo->text().trimmed();
    k.aciklama = EdtAciklama->text();
    k.paraBirimi = paraBirimi().trimmed();
    k.musteriTemsilci = EdtMt->text().trimmed();
    k.kur = kurlar();
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        IadeSatiri s;
        ortakSatirOku(*mtSatis, r, s);
        k.satirlar << s;
    }
    return k;
}

void TFrmSatisIadesi::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    if (!ekleVeyaDegistir())
        return;
    tekDepo();
    // Asked again just before saving, as an invoice may have been made since the return was
    // loaded; the link is tested only after that.
    FaturaKayitliMi();
    if (Link_FaturaSistemNo > 0) {
        Dialogs::showMessage(SatisKayitService::kFaturali);
        return;
    }
    // Brings the line still being edited into the table. If the line is refused, the save ends
    // here and the user can correct it.
    if (!dbgTVSatis->postRow())
        return;
    // an untouched empty line is no line of the return
    for (int r = mtSatis->rowCount() - 1; r >= 0; --r)
        if (mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty() &&
            mtSatis->value(r, QStringLiteral("BarkodNo")).toString().trimmed().isEmpty() &&
            mtSatis->value(r, QStringLiteral("Miktar")).toDouble() == 0) {
            const QScopedValueRollback sessiz(AutoEdit, true);
            // Runs from the last row up, so a removal does not shift rows still to be visited. A
            // line with a quantity but no code stays and goes on to denetle.
            mtSatis->removeRow(r);
        }

    SatisIadeKayitService sv(*Dm);
    IadeKaydi k = kayitDurumu();
    // A value from denetle means a refusal; an empty result lets the save go on.
    if (const auto red = sv.denetle(k)) {
        kayitReddiGoster(*red);
        return;
    }
    // texts that do not convert stop here, before any transaction
    try {
        k.irsaliyeNo = fmt::strToInt64(EdtIrsaliyeNo->text().trimmed());
        k.tarih = fmt::strToDate(DTarih->text().trimmed());
        k.saat = fmt::strToTime(DSaat->text().trimmed());
    } catch (const ConvertError& e) {
        Dialogs::showError(kKayitHatasi, e);
        return;
    }
    k.magazaKod = Dm->Magaza(Dm->glbKullaniciAdi);
    if (k.magazaKod.isEmpty())
        return;

    // Filled inside the callback with the number kaydet returns, which need not be the one
    // proposed on screen.
    qint64 no = 0;
    if (!satisYaz([&] { no = sv.kaydet(k); }, *mtSatis, kKayitHatasi))
        return;
    try {
        IniFile ini(formsIni());
        // Written only after a successful save, so BtnEkleClick proposes the warehouse and
        // currency of the last saved return.
        ini.writeStrings(kBolum, {{QStringLiteral("DepoKod"), k.depoKod}, {QStringLiteral("ParaBirimi"), k.paraBirimi}});
    } catch (const Error&) {
        // the remembered choices are a convenience; the return is saved
    }
    // Reads the return back under its final number, so the form shows what was stored.
    kayitSonrasiOku(no, [&] {
        sessizEkle(AutoEdit);
        KayitOku(no);
    });
    TFBaseHareket::BtnKaydetClick();
}

} // namespace talvo
