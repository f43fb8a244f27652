#include "stock/movements/AlisIadesi.h"

#include <QLineEdit>

namespace talvo {

QString AlisIadesiKancasi::irsaliyeNo(const StokBelgesi& b, qint64)
{
    // the waybill field as entered: the previewed number stays even when another number is drawn
    bool ok = false;
    const qint64 no = b.irsaliyeNo.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConvertError::notInteger(b.irsaliyeNo.trimmed());
    return QString::number(no);
}

QString AlisIadesiKancasi::satirsizMesaj() const
{
    return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz");
}

const StokBelgeTuru& alisIadesiTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmAlisIadesi"));
}

TFrmAlisIadesi::TFrmAlisIadesi(QWidget* parent) : TFrmStokBelgesi(alisIadesiTuru(), parent)
{
}

void TFrmAlisIadesi::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    // the waybill number may be typed over while adding
    EdtIrsaliyeNo->setReadOnly(false);
}

} // namespace talvo
