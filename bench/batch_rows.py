#!/usr/bin/env python3
"""Writes a batch file of valid cases for the batch benchmarks.

    batch_rows.py ROWS PATH [lf|cr]

One template per flow type and mode (liquid, steam and gas; each in flow, dp and beta mode);
{f} and {dp} are replaced by a flow rate and a differential pressure within +-5 % of the
template's, so that rows differ but stay valid. Numbers are written with a point. Lines end in
LF, or with "cr" in CR alone.
"""
import sys

rows, path = int(sys.argv[1]), sys.argv[2]
end = "\r" if len(sys.argv) > 3 and sys.argv[3] == "cr" else "\n"
header = ("tag,flow_type,calculate,flow,flow_unit,time_unit,dp,dp_unit,beta,bore,nominal_size,schedule,"
          "pipe_id,pipe_id_unit,sg_flowing,sg_base,density,density_unit,steam_state,density_source,"
          "temperature,temperature_scale,pressure,pressure_unit,pressure_ref,gas_sg,compressibility,zf")
templates = [
    (250, 100, 'liquid,beta,{f},Gallons,Minute,{dp},Inches Water,,,3,"Sch 40, STD, Sch 40S",,,0.998,1,,,,,,,,,,,,'),
    (0, 50, 'liquid,flow,,Barrels,Hour,{dp},Inches Water,0.5,,4,"Sch 40, STD, Sch 40S",,,0.85,0.85,,,,,,,,,,,,'),
    (120, 0, 'liquid,dp,{f},Cubic Meters,Hour,,,,45,4,"XS, Sch 80, Sch 80S",,Millimeters,1.02,1,,,,,,,,,,,,'),
    (12000, 150, 'steam,beta,{f},Pounds,Hour,{dp},Inches Water,,,4,"Sch 40, STD, Sch 40S",,,,,,,saturated,table,,,150,PSI,gauge,,,'),
    (0, 100, 'steam,flow,,Kilograms,Hour,{dp},Inches Water,0.5,,3,,,,,,,,,table,,,10,bar,absolute,,,'),
    (5000, 0, 'steam,dp,{f},Kilograms,Hour,,,0.6,,3,"XS, Sch 80, Sch 80S",,,,,4.5,kg/cubic meter,superheated,user,,,20,bar,absolute,,,'),
    (1500000, 100, 'gas,beta,{f},Standard Cubic Feet,Day,{dp},Inches Water,,,2,"Sch 40, STD, Sch 40S",,,,,,,,,60,F,100,PSI,gauge,0.6,none,'),
    (0, 80, 'gas,flow,,Pounds,Hour,{dp},Inches Water,0.55,,6,"Sch 40, STD, Sch 40S",,,,,,,,,20,C,450,PSI,gauge,0.65,none,'),
    (2000, 0, 'gas,dp,{f},Standard Cubic Meters,Hour,,,,50,,,105,Millimeters,,,,,,,15,C,8,bar,gauge,0.6,zf,0.98'),
]
with open(path, "w", newline="") as out:
    out.write(header + end)
    for i in range(rows):
        flow, dp, text = templates[i % len(templates)]
        k = 0.95 + 0.1 * ((i * 7919) % 1000) / 1000.0
        out.write("R%d,%s%s" % (i + 1, text.format(f="%.2f" % (flow * k), dp="%.2f" % (dp * k)), end))
