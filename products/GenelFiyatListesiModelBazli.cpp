/*
 * Adds a model's cost, theme, season, category and picture to the shared price form
 * UrunFiyatFormu. The work sits in overrides: one validates the model code, one fills the extra
 * fields after a load, one empties them, and one tells which cost to save. The cost text
 * remembered at loading links the last steps, since a cost is returned for saving only if the text
 * has changed.
 */
#include "products/GenelFiyatListesiModelBazli.h"

#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "products/ModelKart.h"
#include "products/NitelikOrtak.h"
#include "shell/MenuServicePrefs.h"

#include <QEvent>
#include <QGridLayout>
#include <QPixmap>

namespace talvo {

namespace {

// Checked both for showing the cost and for saving it, so the two cannot drift apart.
const int kMaliyetYetkisi = 271000;   // the model card shows its costs under the same number

} // namespace

TFGenelFiyatListesi_ModelBazli::TFGenelFiyatListesi_ModelBazli(QWidget* parent)
    : UrunFiyatFormu(UrunFiyatListesiService::Tur::Model, parent)
{
    // The code field and the title label come from the base form and only get model-specific names
    // here.
    EdtModelKod = anahtar();
    LbModelUnvan = unvanEtiketi();
    auto* g = new QGridLayout(ustAlan);
    g->setContentsMargins(0, 0, 0, 0);
    const auto etiket = [this, g](const char* ad, const QString& metin, int sutun) {
        auto* l = new QLabel(metin, ustAlan);
        l->setObjectName(QString::fromLatin1(ad));
        g->addWidget(l, 0, sutun);
    };
    // These labels show data rather than captions, hence the tag that keeps them out of
    // translation.
    const auto deger = [this, g](const char* ad, int sutun) {
        auto* l = new QLabel(ustAlan);
        l->setObjectName(QString::fromLatin1(ad));
        setTag(l, kTagNeverTranslate);
        g->addWidget(l, 0, sutun);
        return l;
    };
    etiket("lblMaliyet", QStringLiteral("Maliyet"), 0);
    EdtMaliyet = new QLineEdit(ustAlan);
    EdtMaliyet->setObjectName(QStringLiteral("EdtMaliyet"));
    g->addWidget(EdtMaliyet, 0, 1);
    etiket("lblTema", QStringLiteral("Tema"), 2);
    LbTema = deger("LbTema", 3);
    etiket("lblSezon", QStringLiteral("Sezon"), 4);
    LbSezon = deger("LbSezon", 5);
    etiket("lblKategori", QStringLiteral("Kategori"), 6);
    LbKategori = deger("LbKategori", 7);
    ImgResim = new QLabel(ustAlan);
    ImgResim->setObjectName(QStringLiteral("ImgResim"));
    ImgResim->setFixedSize(120, 120);
    // The picture is stretched to the full 120 by 120 square, whatever its proportions.
    ImgResim->setScaledContents(true);
    setTag(ImgResim, kTagNeverTranslate);
    g->addWidget(ImgResim, 0, 8);
    EdtModelKod->installEventFilter(this);
}

void TFGenelFiyatListesi_ModelBazli::FormShow()
{
    UrunFiyatFormu::FormShow();
    // Asked again at each show, for the user logged in at that moment.
    EdtMaliyet->setVisible(Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kMaliyetYetkisi));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblMaliyet")))
        l->setVisible(EdtMaliyet->isVisible());
}

bool TFGenelFiyatListesi_ModelBazli::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdtModelKod && event->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { EdtModelKodDblClick(); });
        // The event ends here, so the line edit does not also select the word under the cursor.
        return true;
    }
    return UrunFiyatFormu::eventFilter(watched, event);
}

// Opens the card modally for the code in the field and frees it after closing. A blank code opens
// nothing.
void TFGenelFiyatListesi_ModelBazli::EdtModelKodDblClick()
{
    if (EdtModelKod->text().trimmed().isEmpty())
        return;
    auto* kart = new TFModelKart(this);
    // Set before the card is shown, so that it can start with this model.
    kart->DefaultKartNo = EdtModelKod->text().trimmed();
    nitelik::modalGoster(kart);
    delete kart;
}

// Two conditions: the model must exist, and at least one stock card must belong to it, because the
// prices are written to those cards.
bool TFGenelFiyatListesi_ModelBazli::anahtarGecerli(const QString& kod)
{
    if (Dm->GetModelKodUnvanList(kod).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("ModelKod Geçerli Değil"));
        EdtModelKod->setFocus();
        return false;
    }
    if (m_servis.modelStoklari(kod).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Bu model kartına bağlı stokkod bulunamadı"));
        return false;
    }
    return true;
}

// Fills the extra fields for the loaded model. The picture comes last because that part may return
// early.
void TFGenelFiyatListesi_ModelBazli::yuklendi(const QString& kod)
{
    const std::optional<double> maliyet = m_servis.modelMaliyet(kod);
    // The formatted text is kept rather than the number, since it is later compared with what the
    // field contains. A model without a cost gives an empty text.
    m_yuklenenMaliyet = maliyet ? fmt::formatFloat(QStringLiteral("###,##0.00"), *maliyet) : QString();
    EdtMaliyet->setText(m_yuklenenMaliyet);
    QString tema, sezon, kategori;
    Dm->FillModelTema(kod, tema, sezon, kategori);
    LbTema->setText(tema);
    LbSezon->setText(sezon);
    LbKategori->setText(kategori);
    const QString klasor = userPrefs().glbResimYolu;
    m_resim.clear();
    ImgResim->clear();
    // Only a file folder is supported as the source; with no folder or a web address the picture
    // stays empty.
    if (klasor.trimmed().isEmpty() || klasor.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return;
    m_resim = m_servis.modelResim(kod);
    ImgResim->setPixmap(QPixmap::fromImage(ResimServisi::klasordenGoster(klasor, m_resim, Dm->ExeYolu)));
}

// The widget pointers are null until the constructor has set them, so each one used here is tested
// first.
void TFGenelFiyatListesi_ModelBazli::temizlendi()
{
    m_yuklenenMaliyet.clear();
    m_resim.clear();
    if (ImgResim)
        ImgResim->clear();
    for (QLabel* l : {LbTema, LbSezon, LbKategori})
        if (l)
            l->clear();
}

// Returns nullopt to leave the stored cost alone. Comparing texts avoids writing back a rounded
// value: 12.347 is shown with two decimals, and saving without touching the field keeps the
// 12.347.
std::optional<double> TFGenelFiyatListesi_ModelBazli::kaydedilecekMaliyet() const
{
    // without the cost right the cost is never written
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kMaliyetYetkisi) || EdtMaliyet->text() == m_yuklenenMaliyet)
        return std::nullopt;
    return fmt::parseAmount(EdtMaliyet->text());
}

} // namespace talvo
