-- The change number of every document header: each change and delete of a document moves it
-- on, and a change or delete from a copy loaded before that writes nothing. Stored rows start
-- at 0, as new documents do.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE t VARCHAR(31);
BEGIN
  FOR SELECT r.rdb$relation_name FROM rdb$relations r
      WHERE r.rdb$relation_name IN (
            'SSS_HR_BASSEVK', 'SSS_HR_BASSEVKIADE', 'SSS_HR_BASMALGIRIS', 'SSS_HR_BASALISIADE',
            'SSS_HR_BASNAKIL', 'SSS_HR_BASNAKILFIYATLI', 'SSS_HR_BASSARF', 'SSS_HR_BASURETIMDENMALGIRIS',
            'SSS_HR_BASSAYIMFISI', 'SSS_HR_BASSAYIMFARK', 'TEK_HR_BASDEFOLUGIRIS',
            'SSS_HR_BASSATINALMASIPARIS', 'SSS_HR_BASSATINALMATEKLIF', 'SSS_HR_BASSATISSIPARIS',
            'SSS_HR_BASSATISTEKLIF', 'SSS_HR_BASSTOKREZERVE', 'SSS_HR_BASSTOKREZERVEURETIM',
            'OM_HR_BASFATURA', 'OM_HR_BASMAHSUP', 'OM_HR_BASKASATAHSIL', 'OM_HR_BASKASATEDIYE',
            'OM_HR_BASHAVALETAHSIL', 'OM_HR_BASHAVALETEDIYE', 'OM_HR_BASKKODEME', 'OM_HR_DOVIZCEVIRIM',
            'OM_HR_BASCEK', 'OM_HR_BASSENET', 'SSS_HR_BASPERAKENDE', 'SSS_HR_BASPERAKENDEIADE',
            'SSS_HR_BASPERAKENDEDEGISIM', 'TEK_HR_BASURETIMEMRI', 'TEK_HR_BASURETIMEMRIKAPATMA',
            'TEK_HR_BASISTASYONHAREKET', 'TEK_HR_BASFIREHAREKET', 'TEK_HR_BASKESIM', 'SSS_HR_BASPAZARYERI')
        AND NOT EXISTS (SELECT 1 FROM rdb$relation_fields f
                        WHERE f.rdb$relation_name = r.rdb$relation_name AND f.rdb$field_name = 'DEGISIKLIKNO')
      INTO :t
  DO
    EXECUTE STATEMENT 'ALTER TABLE ' || t || ' ADD degisiklikno INTEGER DEFAULT 0 NOT NULL';
END^

SET TERM ; ^
