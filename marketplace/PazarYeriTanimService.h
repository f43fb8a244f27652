#pragma once
// The marketplace list (`sss_kr_py`) and a model's marketplaces (`sss_kr_modelpy`, linked to
// the list by name only): each save replaces its rows in one transaction.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class PazarYeriTanimService {
public:
    explicit PazarYeriTanimService(TDm& dm) : m_dm(dm) {}

    // The names as typed, empty ones and repeats included, in this order.
    void tanimlariKaydet(const QStringList& adlar);

    // Onay and PazarYeri: every marketplace unticked, in name order; then, for each name the
    // model has, the first row of exactly that name ticked (a name no longer listed is passed over).
    void modelListesi(const QString& modelKod, MemTable& mt);
    // The model's rows replaced by the ticked names, in grid order.
    void modelKaydet(const QString& modelKod, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
