-- Column visibility of the grids per user: one row per form, grid column and user. Bulk
-- model pricing is its first chooser; later ones share it. A first opening writes the rows
-- of all columns, so the key keeps two workstations from writing them twice.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'GRID_VISIBLE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE grid_visible (
      form_adi   VARCHAR(100) NOT NULL,
      sutun_adi  VARCHAR(100) NOT NULL,
      visible    INTEGER DEFAULT 1 NOT NULL,
      kullanici  VARCHAR(50) NOT NULL)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_GRID_VISIBLE')) THEN
    EXECUTE STATEMENT 'CREATE UNIQUE INDEX uq_grid_visible ON grid_visible (form_adi, sutun_adi, kullanici)';
END^

SET TERM ; ^
