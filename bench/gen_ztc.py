#!/usr/bin/env python3
"""Write a Zentaric class document: one C# class with N properties and N methods.

Usage: gen_ztc.py N OUT.ztc [CLASSNAME]

Every property is a read-write String named attributI, every method a public
method named methodeI without parameters or return value (I = 1..N): the same
class as a Dia diagram with N public string attributes and N public void
operations.
"""
import sys


def document(n, classname='Klasse'):
    out = ['<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>\n'
           '<Zentaric Version="2.0">\n'
           '<Sprache>2</Sprache>\n'
           f'<Klassenname>{classname}</Klassenname>\n'
           '<From></From>\n'
           '<Modifier></Modifier>\n'
           '<AccessLevel>public</AccessLevel>\n'
           '<Namespace>Benchmark</Namespace>\n'
           '<ToDo>0</ToDo>\n'
           '<imports>\n<using>System</using>\n</imports>\n'
           '<Eigenschaften>\n']
    out.extend(f'<Eigenschaft>\n<Name>attribut{i}</Name>\n<AccessLevel>String</AccessLevel>\n'
               '<Datentyp>schreiben/lesen</Datentyp>\n</Eigenschaft>\n' for i in range(1, n + 1))
    out.append('</Eigenschaften>\n<Methoden>\n')
    out.extend(f'<Methode>\n<Name>methode{i}</Name>\n<AccessLevel>public</AccessLevel>\n<Return>kein</Return>\n'
               '<Parameters></Parameters>\n<Modifiers></Modifiers>\n</Methode>\n' for i in range(1, n + 1))
    out.append('</Methoden>\n<Ereignisse>\n</Ereignisse>\n'
               '<Enums>\n<Enum>\n<Name></Name>\n<Flags>0</Flags>\n<AccessLevel></AccessLevel>\n<Items>\n</Items>\n'
               '</Enum>\n</Enums>\n'
               '<Structs>\n<Struct>\n<Name></Name>\n<AccessLevel></AccessLevel>\n<Items>\n</Items>\n</Struct>\n'
               '</Structs>\n'
               '</Zentaric>\n')
    return ''.join(out)


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    n = int(argv[1])
    if n < 0:
        sys.exit('N must be >= 0')
    with open(argv[2], 'w', encoding='iso-8859-1', newline='\n') as f:
        f.write(document(n, *argv[3:]))


if __name__ == '__main__':
    main(sys.argv)
