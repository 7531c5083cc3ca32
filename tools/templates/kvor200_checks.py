"""Invariants of the kVOR200 connectors template; any failure stops the generator."""

import checks
import compact_plate
import kvor200_plate as kp
from checks import require


def check_module_groups(ids):
    for module_id in kp.catalogue():
        checks.check_texts_and_states(ids, module_id, *kp.expected_ids(module_id))


def check_connectors(root, drawings):
    ids = checks.checked_plate(root)
    checks.check_layers(root, ids, kp.FAMILY, compact_plate.SLOT_GROUPS)
    checks.check_catalogue_order(root, kp.catalogue())
    check_module_groups(ids)
    for d in drawings:
        require(d.outline.right == kp.WIDTHS[d.module_id.split(".")[1]],
                f"{d.module_id} is not as wide as its slot")
        checks.check_module_layout(d)
