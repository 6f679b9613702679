#!/usr/bin/env python3
"""A demo shop with many records, for trying long lists and their spreadsheets by hand.

Copies tools/devserver/demoShop.json with extra in-stock units (copies of its first in-stock
unit, each with its own id and SKU) and extra purchase bills spread over the month of the
seed's anchor day (copies of its first bill, each with its own id and invoice number), then:

    kovanta-devserver --seed OUT.json

    bigShop.py OUT.json [--units 10000] [--bills 0] [--bills-today]

The demo server moves every date by the days between the seed's "datesRelativeTo" and today,
so the bills fall in the month around that many days later; with --bills-today they all fall on
the anchor day, which is today once the server has moved them (the purchase page's first list). The media paths stay as they are:
the server finds them in tools/devserver/ when OUT.json is written elsewhere.
"""
import argparse
import copy
import datetime
import json
import pathlib

DEMO = pathlib.Path(__file__).resolve().parent / "demoShop.json"


def record_id(kind: int, n: int) -> str:
    return f"6c{kind:02x}{n:020x}"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--units", type=int, default=10000, help="extra in-stock units")
    parser.add_argument("--bills", type=int, default=0, help="extra purchase bills")
    parser.add_argument("--bills-today", action="store_true", help="every bill on the anchor day")
    args = parser.parse_args()

    shop = json.loads(DEMO.read_text(encoding="utf-8"))
    collections = shop["collections"]

    units = collections["PurchaseStock"]
    sample = next(u for u in units if u.get("currentStatus") == "inStock" and u.get("status") == 1)
    for n in range(args.units):
        unit = copy.deepcopy(sample)
        unit["_id"] = record_id(1, n)
        unit["sku"] = f"35{n:013d}"
        unit["isDemo"] = n % 50 == 0
        units.append(unit)

    bills = collections["PurchaseInvoice"]
    anchor = datetime.date.fromisoformat(shop["datesRelativeTo"][:10])
    first = anchor.replace(day=1)
    days = ((first.replace(month=first.month % 12 + 1, year=first.year + first.month // 12))
            - first).days
    sample_bill = bills[0]
    for n in range(args.bills):
        bill = copy.deepcopy(sample_bill)
        bill["_id"] = record_id(2, n)
        bill["invNumber"] = f"BIG-{n + 1}"
        day = anchor if args.bills_today else first + datetime.timedelta(days=n % days)
        bill["invDate"] = f"{day.isoformat()}T00:00:00.000Z"
        bill["createdAt"] = bill["updatedAt"] = f"{day.isoformat()}T09:30:00.000Z"
        bills.append(bill)

    args.out.write_text(json.dumps(shop), encoding="utf-8")
    print(f"{args.out}: {len(units)} units, {len(bills)} purchase bills")


if __name__ == "__main__":
    main()
