/*
 * Moves goods between two warehouses: a save hook with the transfer's rules, and the form that
 * feeds it. The target travels in the document's extra header values: kayitHazirla puts it in,
 * kontrol checks it and yuklendi shows it again. kontrol also prepares the approval flag and the
 * model costs, which takip and satirYazildi write later, so it has to run before them. The form
 * remembers the last saved pair of warehouses and can mail the printed slip.
 */
#include "stock/movements/Nakil.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

namespace {

const QString kGittigi = QStringLiteral("gittigidepokod");
const QString kOnay = QStringLiteral("onay");

} // namespace

QStringList NakilKancasi::ekBaslikKolonlari() const
{
    return {kGittigi, kOnay};
}

// A missing setting reads as empty text, which means approval is off.
bool NakilKancasi::onayAcik(TDm& dm)
{
    return dm.DbBaglanti
               .scalar(QStringLiteral("Select veri From sispar2 Where nitelik='NAKILONAY'"))
               .toString()
               .trimmed() == QLatin1String("1");
}

// Runs the checks in order and stops at the first refusal. The field name given to StokRed is the
// target's, because the form moves the name EdtDepoNo from the source field to the target field.
void NakilKancasi::kontrol(TDm& dm, const StokBelgesi& b)
{
    const QString hedef = b.ekBaslik.value(kGittigi).toString().trimmed();
    if (hedef.isEmpty())
        throw StokRed(QStringLiteral("GittiğiDepoKod Seçiniz!"), QStringLiteral("EdtDepoNo"));
    if (!dm.DbBaglanti
             .scalar(QStringLiteral("Select First 1 1 From sss_kr_depo Where depokod=:depokod and flgaktif=1"),
                     {{QStringLiteral("depokod"), hedef}})
             .isValid())
        throw StokRed(QStringLiteral("Girilen Kod Geçerli Değil!"), QStringLiteral("EdtDepoNo"));
    if (hedef == b.depoKod)
        throw StokRed(QStringLiteral("Aynı Depoya Nakil Yapamazsınız!"), QStringLiteral("EdtDepoNo"));

    const bool onayli = onayAcik(dm);
    // Asked just while approval is on: with it off, transfers are saved with onay 1 and would
    // otherwise be locked at once. The stored flag is read afresh, since the transfer may have
    // been approved after the form loaded it.
    if (!b.id.isEmpty() && onayli) {
        const QVariant onay = dm.DbBaglanti.scalar(
            QStringLiteral("Select onay From %1 Where hareketno=:hareketno").arg(QLatin1String(m_tur.basTablo)),
            {{QStringLiteral("hareketno"), b.hareketNo}});
        if (onay.toInt() == 1)
            throw StokRed(kOnayliMesaj);
    }
    // With approval on, a saved transfer starts, or goes on, waiting at 0; with it off, it counts
    // as approved straight away.
    m_onay = onayli ? 0 : 1;

    stokEksiKontrol(dm, b);

    // the cost may ask for a missing rate: read it now, never inside the transaction
    m_maliyet.clear();
    // Asked once per model, however many lines share it; empty when the lines keep their own
    // prices.
    for (const StokSatiri& s : m_maliyetli ? b.satirlar : QList<StokSatiri>{})
        if (!m_maliyet.contains(s.modelKod))
            m_maliyet.insert(s.modelKod, dm.GetModelMaliyetList(s.modelKod, QStringLiteral("TL")));
}

// Compares what newly leaves the source with its stock. If 10 were stored and 12 are wanted, 2 are
// checked; if 8 are wanted, the demand is -2 and nothing is checked. When the source warehouse
// itself was changed, the stored lines do not match the query and the full quantity counts.
void NakilKancasi::stokEksiKontrol(TDm& dm, const StokBelgesi& b)
{
    const int anahtar = dm.StokEksiAnahtari();
    // A negative key means that no negative-stock rule applies.
    if (anahtar < 0)
        return;
    const auto anahtarOf = [anahtar](const QString& stok, const QString& parti, const QString& barkod) {
        return anahtar == 0 ? stok : anahtar == 1 ? parti : barkod;
    };
    // Lines with the same key are summed first: two lines of 6 must be covered as 12, not as 6
    // twice.
    QMap<QString, double> talep;
    for (const StokSatiri& s : b.satirlar)
        talep[anahtarOf(s.stokKod, s.partiNo, s.barkodNo)] += s.miktar;
    if (!b.id.isEmpty()) {
        // the stored lines already left this source; only the difference leaves now
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("Select d.stokkod, d.partino, d.barkodno, d.miktar From %1 d Join %2 h On "
                           "h.hareketno=d.hareketno Where h.hareketno=:hareketno and h.silindi=0 and "
                           "h.geldigidepokod=:depo")
                .arg(QLatin1String(m_tur.detTablo), QLatin1String(m_tur.basTablo)));
        q.bind(QStringLiteral("hareketno"), b.hareketNo).bind(QStringLiteral("depo"), b.depoKod).exec();
        while (q.next())
            talep[anahtarOf(q.str(QStringLiteral("stokkod")).trimmed(), q.str(QStringLiteral("partino")),
                            q.str(QStringLiteral("barkodno")))] -= q.value(3).toDouble();
    }
    // The map holds just the deciding key, so the same text is passed for all three codes.
    for (auto it = talep.cbegin(); it != talep.cend(); ++it)
        if (it.value() > 0)
            dm.KontrolStokEksi(it.key(), it.key(), it.key(), b.depoKod, it.value());
}

// An update by document and line number, so the detail row must already be written. The cost comes
// from the map that kontrol filled; a model not in it would give 0.
void NakilKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    if (!m_maliyetli)
        return;
    dm.DbWrite.exec(QStringLiteral("Update %1 Set birimfiyat=:fiyat Where hareketno=:hareketno and sirano=:sirano")
                        .arg(QLatin1String(m_tur.detTablo)),
                    {{QStringLiteral("fiyat"), m_maliyet.value(s.modelKod)},
                     {QStringLiteral("hareketno"), b.hareketNo},
                     {QStringLiteral("sirano"), s.siraNo}});
}

// A delete leaves the approval flag as it was.
void NakilKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    if (silme)
        return;
    dm.DbWrite.exec(QStringLiteral("Update %1 Set onay=:onay Where hareketno=:hareketno")
                        .arg(QLatin1String(m_tur.basTablo)),
                    {{kOnay, m_onay}, {QStringLiteral("hareketno"), b.hareketNo}});
}

// The row must exist, as the pointer is used unchecked. Its address also serves as identity in the
// form's constructor.
const StokBelgeTuru& nakilTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmNakil"));
}

TFrmNakil::TFrmNakil(QWidget* parent) : TFrmNakil(nakilTuru(), parent) {}

// The hook keeps a reference to tur, so the row must outlive the form. The base's warehouse field
// becomes the source and gives up its object name, which the new target field takes over.
TFrmNakil::TFrmNakil(const StokBelgeTuru& tur, QWidget* parent) : TFrmStokBelgesi(tur, parent), m_kanca(tur)
{
    EdtgeldigiDepo = EdtDepoNo;
    EdtgeldigiDepo->setObjectName(QStringLiteral("EdtgeldigiDepo"));
    lblDepoKod->setText(QStringLiteral("  GeldiğiDepo"));
    EdtGittigiDepo = new QLineEdit(EdtgeldigiDepo->parentWidget());
    EdtGittigiDepo->setObjectName(QStringLiteral("EdtDepoNo"));
    QAction* secim = addLookupButton(EdtGittigiDepo);
    secim->setText(QStringLiteral("..."));
    secim->setObjectName(QStringLiteral("EdtGittigiDepoButton"));
    if (auto* g = qobject_cast<QGridLayout*>(EdtgeldigiDepo->parentWidget()->layout())) {
        g->addWidget(new QLabel(QStringLiteral("  GittiğiDepo"), EdtgeldigiDepo->parentWidget()), 2, 2);
        g->addWidget(EdtGittigiDepo, 2, 3);
    }
    // Compared by address, so another member of the family gets no mail controls: chbMail and
    // cbMail stay null there and must be tested before use.
    if (&tur == &nakilTuru()) {
        chbMail = new QCheckBox(QStringLiteral("Mail Gönder"), EdtgeldigiDepo->parentWidget());
        chbMail->setObjectName(QStringLiteral("chbMail"));
        cbMail = new QComboBox(EdtgeldigiDepo->parentWidget());
        cbMail->setObjectName(QStringLiteral("cbMail"));
        cbMail->addItems({QStringLiteral("Pdf"), QStringLiteral("Excel")});
        cbMail->setEnabled(false);
        if (auto* g = qobject_cast<QGridLayout*>(EdtgeldigiDepo->parentWidget()->layout())) {
            g->addWidget(chbMail, 0, 8);
            g->addWidget(cbMail, 1, 8);
        }
        connectGuarded(chbMail, &QCheckBox::toggled, this, [this](bool on) { cbMail->setEnabled(on); });
    }
    connectGuarded(EdtGittigiDepo, &QLineEdit::editingFinished, this, [this] { EdtGittigiDepoExit(); });
    connectGuarded(secim, &QAction::triggered, this, [this] { EdtGittigiDepoPropertiesButtonClick(); });
}

void TFrmNakil::yazdirmaBitti()
{
    // Taken and cleared in one step, so that no early return leaves a pointer to a report of an
    // earlier print.
    report::Report* foy = std::exchange(m_foy, nullptr);
    if (!chbMail || !chbMail->isChecked() || !foy)
        return;
    if (!Dialogs::askYesNo(QStringLiteral("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"), QStringLiteral("Uyarı")))
        return;
    const std::optional<QString> adres = Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"));
    if (!adres || adres->trimmed().isEmpty())
        return;
    const bool excel = cbMail->currentText() == QLatin1String("Excel");
    if (excel)
        foy->exportXlsx(Dm->VeriYolu + QStringLiteral("NakilFoy.xlsx"));
    else
        foy->exportPdf(Dm->VeriYolu + QStringLiteral("NakilFoy.pdf"));
    // File name and extension are passed apart; together they must match the file exported just
    // above.
    Dm->MailGonder(QStringLiteral("NakilFoy"), adres->trimmed(), excel ? QStringLiteral("xlsx") : QStringLiteral("pdf"),
                   Edthareketno->text().trimmed().toInt());
}

// Loads a transfer on opening if the opener set a number; an empty or non-numeric text leaves the
// form as the base shows it.
void TFrmNakil::FormShow()
{
    TFrmStokBelgesi::FormShow();
    bool sayi = false;
    const qint64 no = DefaultHareketNo.trimmed().toLongLong(&sayi);
    if (!sayi)
        return;
    if (YonetimGoster)
        KayitOkuYonetim(no);
    else
        KayitOku(no);
}

void TFrmNakil::KayitOkuYonetim(qint64 no)
{
    sessizEkle(AutoEdit);
    KayitOku(no, true);
    // Switched off after the load, so that loading cannot switch them on again.
    BtnDegistir->setEnabled(false);
    BtnSil->setEnabled(false);
    // The management view holds for one opening; the next FormShow loads normally unless the
    // opener sets it again.
    YonetimGoster = false;
}

void TFrmNakil::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    EdtGittigiDepo->clear();
    // Otherwise the approval of the transfer shown before would carry over to the new one.
    NakilOnay = 0;
    if (AutoEdit)
        return;
    // the last pair saved on this workstation is proposed again
    const IniFile ini(formsIniPath());
    const QString kaynak = ini.readString(QString::fromLatin1(tur().bolum), QStringLiteral("GeldigiDepoKod"));
    const QString hedef = ini.readString(QString::fromLatin1(tur().bolum), QStringLiteral("GittigiDepoKod"));
    // A source already filled in by the base wins, and the remembered one must still pass
    // depoGecerli. The target is checked by kontrol at the save.
    if (!kaynak.isEmpty() && EdtgeldigiDepo->text().trimmed().isEmpty() && servis().depoGecerli(kaynak))
        EdtgeldigiDepo->setText(kaynak);
    if (!hedef.isEmpty())
        EdtGittigiDepo->setText(hedef);
}

// Refuses early from the flag read at loading, to spare the user an edit that cannot be saved;
// kontrol asks the database again at the save.
void TFrmNakil::BtnDegistirClick()
{
    if (glbDurum == Gozat && NakilOnay == 1 && NakilKancasi::onayAcik(*Dm)) {
        Dialogs::showMessage(NakilKancasi::kOnayliMesaj);
        return;
    }
    TFrmStokBelgesi::BtnDegistirClick();
}

// Returns false when the code was refused and cleared. An empty field passes here, so the user can
// leave it; kontrol and secimOnKontrol are what insist on a target.
bool TFrmNakil::EdtGittigiDepoExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString depo = EdtGittigiDepo->text().trimmed();
    if (depo.isEmpty())
        return true;
    if (!Dm->DbBaglanti
             .scalar(QStringLiteral("Select First 1 1 From sss_kr_depo Where depokod=:depokod and flgaktif=1"),
                     {{QStringLiteral("depokod"), depo}})
             .isValid()) {
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        EdtGittigiDepo->clear();
        EdtGittigiDepo->setFocus();
        return false;
    }
    return true;
}

void TFrmNakil::EdtGittigiDepoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // On a pick, the chosen DepoKod arrives in gvListeleReturn1.
    if (ara(QStringLiteral("EdtGittigiDepo"),
            QStringLiteral("Select depokod as DepoKod, unvan as Unvan From sss_kr_depo Where flgaktif=1"),
            QStringLiteral("DepoKod"), QStringLiteral("60,120"), EdtGittigiDepo->text().trimmed()))
        EdtGittigiDepo->setText(Dm->gvListeleReturn1);
}

bool TFrmNakil::kayitHazirla(StokBelgesi& b)
{
    b.ekBaslik.insert(kGittigi, EdtGittigiDepo->text().trimmed());
    return true;
}

// Kept under the document kind's own section, so kinds with different sections do not overwrite
// each other's pair; BtnEkleClick reads it back.
void TFrmNakil::kaydedildi(const StokBelgesi& b)
{
    IniFile ini(formsIniPath());
    ini.writeString(QString::fromLatin1(tur().bolum), QStringLiteral("GeldigiDepoKod"), b.depoKod);
    ini.writeString(QString::fromLatin1(tur().bolum), QStringLiteral("GittigiDepoKod"),
                    b.ekBaslik.value(kGittigi).toString());
}

// Checks the source first, so with both empty the message and the focus go to the source.
bool TFrmNakil::secimOnKontrol()
{
    for (QLineEdit* e : {EdtgeldigiDepo, EdtGittigiDepo})
        if (e->text().trimmed().isEmpty()) {
            Dialogs::showMessage(e == EdtgeldigiDepo ? QStringLiteral("GeldiğiDepoKod Seçiniz!")
                                                     : QStringLiteral("GittiğiDepoKod Seçiniz!"));
            e->setFocus();
            return false;
        }
    return true;
}

QString TFrmNakil::sablonAdi() const
{
    return userPrefs().NGCFoyKalem == 1 ? QStringLiteral("Rapor\\nakilstok.Fr3") : QString::fromLatin1(tur().sablon);
}

// Stock on hand is looked up in the source, where the goods leave; otherwise the target is used.
QString TFrmNakil::secimDeposu(bool depoMevcudu) const
{
    return (depoMevcudu ? EdtgeldigiDepo : EdtGittigiDepo)->text().trimmed();
}

// NakilOnay is set here for BtnDegistirClick; a missing flag reads as 0, not approved.
void TFrmNakil::yuklendi(const StokBelgesi& b)
{
    EdtGittigiDepo->setText(b.ekBaslik.value(kGittigi).toString().trimmed());
    NakilOnay = b.ekBaslik.value(kOnay).toInt();
}

} // namespace talvo
