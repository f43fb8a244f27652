#pragma once
// The fields of the money document forms: line edits and lists named as the screens name
// them, and the date format of their date edits.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

class GridColumn;
class TFBaseHareket;
struct KasaOnAyar;

inline const QString kBelgeTarihBicimi = QStringLiteral("dd.MM.yyyy");

// A line edit with its object name and, when not 0, its base-form tag.
QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag = 0);
QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items);
// The lookup button inside an edit ("<edit name>Button"), running `tikla` through the guard.
void aramaDugmesi(QLineEdit* e, std::function<void()> tikla);

// The navigation buttons over a document list in number order: yon 0 "İlk", 1 "Önceki",
// 2 "Sonraki", 3 "Son". "Önceki" and "Sonraki" stay at the ends and give nothing when the
// shown number (text) is not in the list; an empty list gives nothing.
// The selling rates of USD, EUR and GBP stored for a day, each on its own through the rate
// lookup: a declined question (or its refusal) leaves that rate 0, never 1, and the save
// refuses it.
struct IslemKurlari;
IslemKurlari gununKurlari(const QDate& tarih);

// The hidden balance labels a sales screen fills and shows ("lbCariBakiye"/"EdCariBakiye",
// "lbTL"/"EdTL" ...), made under `parent`; `gbp` names the GBP label as the screen does.
QList<QLabel*> bakiyeEtiketleriYap(QWidget* parent, const char* gbp);

// Shows a caption and its value (a label or an edit) of a screen opened for a sale, such as
// the receipt's balance labels ("lbCariBakiye"/"EdCariBakiye").
void etiketiGoster(QWidget* w, const char* etiket, const char* deger, const QString& metin);
// A number typed into a document's number field: nullopt when empty, and (after saying so)
// when it is not a whole number.
std::optional<qint64> yazilanBelgeNo(const QString& metin);

// An amount column of a document's lines: two decimals and its sum under it.
GridColumn* tutarSutunu(GridColumn* c);
// The print button's menu "pmYazdir" of the slips: "Matbu1" (its text `matbuMetni`) and
// "Serbest1". A click on the button runs `yazdir`, the entries `matbu` and `serbest`.
QMenu* makbuzMenusu(QWidget* form, QToolButton* buton, const QString& matbuMetni, std::function<void()> yazdir,
                    std::function<void()> matbu, std::function<void()> serbest);
// The kind of a document preset for an account (`tip` "SERBEST" or "SATIŞA DAİR"): the sale's
// when the preset says "Satis" and the document may belong to one, with its number in
// `satisNo` (else "0"), which shows with that kind only.
void satisaBagla(QComboBox* tip, QLineEdit* satisNo, const KasaOnAyar& a, bool satisaDair = true);

// The save of a cash or card document from its form: a refusal is shown (one over a text
// that does not convert as a failed save) and focuses the field it names; any other failure
// as kayitYap shows it. True when `kaydet` ran through.
bool kasaKaydi(TFBaseHareket& form, const std::function<void()>& kaydet);

} // namespace talvo
