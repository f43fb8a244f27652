/*
 * Fills a model card that is being added from an existing model card or a sample card, writing to
 * the open form and its cost tables. The constructor hangs the object on the card and wires the
 * menu and the sample lookup; both copy handlers do nothing outside the adding state. Each reads
 * the header, sets the fields, then loads the cost lines through the card's sessizYukle so that
 * the loaded rows do not set off the edit handlers. The totals are converted with the buying rates
 * last, once header and lines are in place.
 */
#include "products/ModelKartKopya.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "products/MaliyetSayfasi.h"
#include "products/ModelKart.h"
#include "products/ModelKartBarkod.h"
#include "products/ModelKartIslemService.h"
#include "products/ModelKartResim.h"
#include "products/ModelKartService.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScopedValueRollback>

namespace talvo {

namespace {

// A text the list lacks gives index -1, which leaves the combo without a selection instead of
// keeping the earlier one.
void sec(QComboBox* c, const QString& metin)
{
    c->setCurrentIndex(c->findText(metin));
}

// Zero becomes an empty edit, so an unset price does not show as 0. Other values keep up to 15
// significant digits without trailing zeros: 12.50 gives "12.5".
QString sayi(double v)
{
    return v == 0 ? QString() : QString::number(v, 'g', 15);
}

} // namespace

// The card is the QObject parent and deletes this object with itself. The object name set here is
// what of() searches for, so the two must stay the same.
ModelKartKopya::ModelKartKopya(TFModelKart* kart) : QObject(kart), m_kart(kart)
{
    setObjectName(QStringLiteral("ModelKartKopya"));
    PopupMenu1 = new QMenu(kart);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ModelKartndan1 = PopupMenu1->addAction(QStringLiteral("Model Kartından"));
    ModelKartndan1->setObjectName(QStringLiteral("ModelKartndan1"));
    NumuneKartndan1 = PopupMenu1->addAction(QStringLiteral("Numune Kartından"));
    NumuneKartndan1->setObjectName(QStringLiteral("NumuneKartndan1"));
    connectGuarded(ModelKartndan1, &QAction::triggered, this, [this] { ModelKartndan1Click(); });
    connectGuarded(NumuneKartndan1, &QAction::triggered, this, [this] { NumuneKartndan1Click(); });
    connectGuarded(kart->BtnCopy, &QToolButton::clicked, this, [this] { BtnCopyClick(); });
    // the sample lookup: the edit's own button, only while adding
    QAction* ara = addLookupButton(kart->EdtNumune);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdtNumuneAra"));
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtNumunePropertiesButtonClick(); });
}

// Looks among the card's direct children and returns null when the card has no such object.
ModelKartKopya* ModelKartKopya::of(const TFModelKart* kart)
{
    return kart->findChild<ModelKartKopya*>(QStringLiteral("ModelKartKopya"), Qt::FindDirectChildrenOnly);
}

void ModelKartKopya::BtnCopyClick()
{
    PopupMenu1->popup(QCursor::pos());
}

void ModelKartKopya::ModelKartndan1Click()
{
    TFModelKart* k = m_kart;
    if (k->glbDurum != TFBaseHareket::Ekle)
        return;
    // A cancelled prompt and an empty answer both end as an empty code, which skips the header
    // read below.
    const QString kaynak = Dialogs::inputQuery(QStringLiteral("Giriş"), QStringLiteral("ModelKod : ")).value_or(QString());
    ModelKartService servis(*Dm);
    ModelKartVerisi v;
    if (!kaynak.isEmpty() && servis.modelOku(kaynak, v)) {
        k->EdtModelUnvan->setText(v.unvan);
        sec(k->cbOlcuBirimi, v.olcu_birimi);
        k->EdtAciklama->setPlainText(v.aciklama);
        k->EdtResim->setText(v.resim[0]);
        k->eresim2 = v.resim[1];
        k->eresim3 = v.resim[2];
        k->eresim4 = v.resim[3];
        // Called after all four picture names are in place, so the picture part sees the complete
        // new set.
        k->resimler->kartYuklendi();
        k->DikimTalimati = v.dikimtalimati;
        k->chbDikim->setChecked(v.dikimtalimati == 1);
        k->cbAktif->setChecked(v.aktif == 1);
        k->EdtRafOmru->setText(sayi(v.rafomru));
        for (int i = 0; i < 5; ++i) {
            sec(k->CbOk[i], v.ok[i]);
            k->EdtAlisFiyat[i]->setText(sayi(v.alisfiyat[i]));
            k->EdtSatisFiyat[i]->setText(sayi(v.satisfiyat[i]));
            k->EdtTaksitFiyat[i]->setText(sayi(v.taksitfiyat[i]));
            sec(k->pb[i], v.pb[i]);
        }
        QLineEdit* hesaplar[] = {k->EdtAlisHesapNo, k->EdtAlisIskontoHesapNo, k->EdtSatisHesapNo, k->EdtSatisIskontoHesapNo};
        for (int i = 0; i < 4; ++i) {
            hesaplar[i]->setText(v.hesap[i]);
            // setText does not raise editingFinished, so it is raised by hand for each account,
            // empty ones included.
            Q_EMIT hesaplar[i]->editingFinished();   // the account's name
        }
        if (!v.asortikalipno.isEmpty()) {
            {
                // AutoEdit is held on while the check marks are set and gets its old value back at
                // the end of this block, before the close-up handler below runs.
                const QScopedValueRollback<bool> sessiz(k->AutoEdit, true);
                for (int i = 0; i < k->EdtAsorti->count(); ++i)
                    k->EdtAsorti->item(i)->setCheckState(k->EdtAsorti->item(i)->data(Qt::UserRole).toString()
                                                                 == v.asortikalipno
                                                             ? Qt::Checked
                                                             : Qt::Unchecked);
            }
            if (ModelKartBarkod* b = ModelKartBarkod::of(k))
                b->EdtAsortiPropertiesCloseUp();
        }
        k->EdtYikama->setText(v.yikamatalimati);
        k->mmo_HamMadde->setPlainText(v.mmohammadde);
        k->mmo_HamMaddeEng->setPlainText(v.mmohammaddeeng);
        k->EdtSeri->setText(v.seriadet);
        k->EdtNumune->setText(v.numunekod);
        k->OKaynakHareketNo = v.okaynakhareketno;
        sec(k->CbTema, v.tema);
        sec(k->CbSezon, v.sezon);
        sec(k->CbKategori, v.kategori);
        k->maliyet->mal_toptutar = {v.mal_toptutar[0], v.mal_toptutar[1], v.mal_toptutar[2]};
    }
    // the lines come only for a card that already has its own code
    if (!k->edtModelKod->text().trimmed().isEmpty())
        k->sessizYukle([&] {
            // The totals read with the header are put aside and restored after the load, so
            // whatever the line load leaves in mal_toptutar does not replace them.
            const auto toplam = k->maliyet->mal_toptutar;
            servis.KayitOkuMaliyet(kaynak, k->CinsKod, *k->maliyet);
            k->maliyet->mal_toptutar = toplam;
        });
    ModelKartIslemService::toplamAlisKuruyla(*k->maliyet, Dm->KurAlisUsd, Dm->KurAlisEur);
}

// Takes the sample code from the card's own edit instead of asking for it; an empty one ends the
// copy. The lines are loaded without looking at the model code, unlike in the copy from a model
// card.
void ModelKartKopya::NumuneKartndan1Click()
{
    TFModelKart* k = m_kart;
    const QString numune = k->EdtNumune->text().trimmed();
    if (k->glbDurum != TFBaseHareket::Ekle || numune.isEmpty())
        return;
    ModelKartIslemService servis(*Dm);
    NumuneKart n;
    if (servis.numuneOku(numune, n)) {
        k->EdtModelUnvan->setText(n.unvan);
        k->EdtResim->setText(n.resim[0]);
        k->eresim2 = n.resim[1];
        k->eresim3 = n.resim[2];
        k->eresim4 = n.resim[3];
        k->resimler->kartYuklendi();
        k->maliyet->mal_toptutar = n.toptutar;
    }
    k->sessizYukle([&] { servis.KayitOkuMaliyetNumune(numune, k->CinsKod, *k->maliyet); });
    ModelKartIslemService::toplamAlisKuruyla(*k->maliyet, Dm->KurAlisUsd, Dm->KurAlisEur);
}

// Puts the chosen code in the edit and nothing more; the card is filled when NumuneKartndan1Click
// runs. gvListeleReturn1 is read just after a successful choice, because it is shared through Dm.
void ModelKartKopya::EdtNumunePropertiesButtonClick()
{
    TFModelKart* k = m_kart;
    if (k->glbDurum != TFBaseHareket::Ekle)
        return;
    const QString anahtar = k->objectName() + QStringLiteral(".EdtNumune");
    if (arabulKayitli(*Dm, anahtar, QStringLiteral("select modelkod, unvan from sss_kr_numunekart"),
                      QStringLiteral("ModelKod"),
                      QStringLiteral("100,120"), k->EdtNumune->text()))
        k->EdtNumune->setText(Dm->gvListeleReturn1);
}

} // namespace talvo
