-- Indexes the main menu's warnings need to tell quickly whether a row exists: open
-- (uninvoiced) documents, cheques by due date, station movements by planned date. In a
-- script of their own: the tables may have been made by the script before it, and an
-- index needs its table committed.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVK_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevk_fatura ON sss_hr_bassevk (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASMALGIRIS_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basmalgiris_fatura ON sss_hr_basmalgiris (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVKIADE_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevkiade_fatura ON sss_hr_bassevkiade (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASALISIADE_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basalisiade_fatura ON sss_hr_basalisiade (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASURETIMDENMG_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basuretimdenmg_fatura ON sss_hr_basuretimdenmalgiris (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASDEFOLUGIRIS_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basdefolugiris_fatura ON tek_hr_basdefolugiris (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASISTASYONHAR_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basistasyonhar_fatura ON tek_hr_basistasyonhareket (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASISTASYONHAR_PLAN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basistasyonhar_plan ON tek_hr_basistasyonhareket (planlanantarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFIREHAR_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfirehar_fatura ON tek_hr_basfirehareket (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETCEKGIRIS_VADE')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detcekgiris_vade ON om_hr_detcekgiris (vade)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETCEKGIRIS_BORDRO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detcekgiris_bordro ON om_hr_detcekgiris (bordrono)';
END^

SET TERM ; ^
