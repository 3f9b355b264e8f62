# Writes the seed corpora of the fuzz targets from the end-to-end cases and
# worlds, and firmware answers shaped like the emulator's.
#   python3 tests/fuzz/make_seeds.py
import glob, os, re, hashlib, json
top=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
def put(target, data):
    if isinstance(data,str): data=data.encode('utf-8','surrogateescape')
    name=hashlib.sha1(data).hexdigest()[:16]
    open(f'{top}/tests/fuzz/corpus/{target}/{name}','wb').write(data)
cases=[]
for f in sorted(glob.glob(f'{top}/tests/e2e/cases/*.txt')):
    text=open(f,encoding='utf-8',errors='surrogateescape').read()
    for block in re.split(r'^=== ', text, flags=re.M)[1:]:
        secs=re.split(r'^--- ', block, flags=re.M)
        d={}
        for s in secs[1:]:
            head,_,body=s.partition('\n')
            d.setdefault(head.strip(),[]).append(body)
        cases.append(d)
lines=set(); worlds=set()
for d in cases:
    for k,v in d.items():
        if k=='args':
            lines.add(' '.join(x.strip() for x in v[0].splitlines() if x.strip()).replace("'",""))
        elif k.startswith('stdin'):
            lines.add(v[0])
        elif k=='file world.json':
            worlds.add(v[0])
        elif k=='setup':
            for l in v[0].splitlines():
                m=re.match(r"set (\S+) '?(.*?)'?$", l)
                if m and m.group(2).startswith(('{','[')): worlds.add(m.group(2))
for l in sorted(lines):
    if l.strip(): put('fuzz_command_line', l)
for w in sorted(worlds): put('fuzz_world', w)
for w in sorted(glob.glob(f'{top}/tests/e2e/worlds/*.json')):
    if os.path.getsize(w) < 10000: put('fuzz_world', open(w).read())
print(len(lines), len(worlds))

import struct
def desc(children, typ, member=0, status=0xFF, progress=0, cap=0, stripe=0, flags=0x80, extra=0):
    b=bytearray(20)
    b[0]=children; b[1]=typ; b[2]=stripe; b[3]=member; b[5]=status
    struct.pack_into('<H',b,6,progress); struct.pack_into('<I',b,12,cap); b[18]=extra; b[19]=flags
    return bytes(b)
def event(seq, time, code, sev, text, description):
    b=bytearray(112)
    struct.pack_into('<IIH',b,0,seq,time,code); b[10]=sev
    t=text.encode()[:96]; d=description.encode()[:96-len(t)]
    b[14:14+len(t)]=t; b[15+len(t):15+len(t)+len(d)]=d
    b[13]=len(t)+1+(len(d)+1 if d else 0)
    return bytes(b)
def chunk(v): return bytes([len(v)])+v
def le(v,n): return v.to_bytes(n,'little')
def text(s,n): return s.encode()[:n].ljust(n,b'\0')
def answers(descs, luns, ports, ev):
    units=bytearray(32); units[0]=1
    raw=b''.join(descs)
    lun=b''.join(bytes([0,0x80])+bytes(10)+le(s,8) for s in luns)
    portmap=bytearray(128)
    for p in ports: portmap[p]=0xFF
    parts=[bytes(units), le(5,1), le(len(descs),2), le(20,1), raw, le(sum(1 for _ in luns) and luns[0] or 0,8),
           le(4,1), le(len(luns),1), le(len(luns),2), lun, le(len(descs),2), raw,
           bytes(portmap), le(488397168,4), text('KQD250-S0',40), text('KQS0000',20), le(0,1), le(0,1),
           text('FW3.A0',8), le(0xC0000008,4), text('BBU0100042',20), text('BBU 1.2',16), text('BL 0.9',16),
           le(3,1), text('15-Mar-2007',12), text('02-Apr-2007',12), le(72,1), le(1,1), le(0,1)]
    return ev + b''.join(chunk(p) for p in parts)
N=488397168
put('fuzz_firmware_answers', answers([desc(3,5,cap=2*N,stripe=7),desc(0,12,0,cap=N),desc(0,12,1,cap=N),desc(0,12,2,cap=N)],[2*N],[0,1,2],
    event(1,1000,5,3,'Rebuild completed','')))
put('fuzz_firmware_answers', answers([desc(4,7,member=1,status=0xEF,cap=2*N,stripe=7),desc(0,48,status=0xEF,member=2),desc(0,12,0,cap=N),desc(0,12,1,status=0xEC,cap=N),desc(0,12,2,cap=N),desc(0,12,3,cap=N)],[N,N],[0,1,2,3],
    event(7,2000,9,1,'port 3','Drive error')))
put('fuzz_firmware_answers', answers([desc(2,0,cap=2*N,stripe=7,status=0xF3,progress=0x8000|512),desc(2,2,cap=N),desc(0,12,0,cap=N),desc(0,12,1,cap=N,status=0xF3),desc(2,2,cap=N),desc(0,12,2,cap=N),desc(0,12,3,cap=N)],[2*N],[0,1,2,3],
    event(0xFFFFFFFF,0xFFFFFFFF,0xFFFF,4,'x'*96,'')))
put('fuzz_firmware_answers', answers([desc(0,12,5,cap=N)],[],[5],event(2,3,49,2,'',''))) 
print('firmware seeds written')

# SES configuration pages shaped like the emulator's: one enclosure
# descriptor and its type headers (type, count); the same bytes also stand
# for a status page, a SAF-TE configuration and statistics entries.
def ses_config(headers, vendor='VNDR', product='ENCL', revision='0001'):
    d=bytes([0x11,0,len(headers),36])+bytes(range(1,9))+text(vendor,8)+text(product,16)+text(revision,4)
    h=b''.join(bytes([t,c,0,0]) for t,c in headers)
    body=bytes(4)+d+h+bytes(4*(sum(c+1 for _,c in headers)))
    return bytes([1,0])+len(body).to_bytes(2,'big')+body
put('fuzz_enclosure_pages', ses_config([(0x01,12),(0x03,4),(0x04,3),(0x02,2),(0x06,1),(0x0E,1)]))
put('fuzz_enclosure_pages', ses_config([(0x17,8),(0x03,2),(0x03,3),(0x80,5),(0x04,1)]))
put('fuzz_enclosure_pages', ses_config([(0x01,255)]*3))
put('fuzz_enclosure_pages', bytes([4,2,16,1,3,1,1])+bytes(41))
print('enclosure seeds written')

# Over-long lists of the world, one entry past their limits: the lists that
# had no limit before every list had one, and a controller's unit trees past
# their nodes; both readers must stop at the limit.
def entries(entry, n): return '[' + ', '.join([entry]*n) + ']'
for head, entry, n, tail in [
        ('{"system": {"char_devices": ', '{}', 4097, '}}'),
        ('{"system": {"block_devices": ', '{}', 4097, '}}'),
        ('{"system": {"foreign_hosts": ', '{}', 1025, '}}'),
        ('{"system": {"missing": ', '"/m"', 1025, '}}'),
        ('{"system": {"scsi_devices": ', '{}', 32769, '}}'),
        ('{"system": {"os_notifications": ', '"n"', 1025, '}}'),
        ('{"controllers": [{"enclosures": [{"elements": ', '{}', 65, '}]}]}'),
        ('{"controllers": [{"statistics": {"ports": [{"samples": ', '{}', 33, '}]}}]}'),
        ('{"controllers": [{"statistics": {"ports": [{"long_commands": ', '{}', 9, '}]}}]}'),
        ('{"controllers": [{"exported_units": [{"luns": ', '1', 65, '}]}]}'),
        ('{"faults": {"driver_status": ', '{}', 257, '}}'),
        ('{"faults": {"firmware_errors": ', '{}', 257, '}}'),
        ('{"faults": {"param_answers": ', '{}', 257, '}}')]:
    put('fuzz_world', head + entries(entry, n) + tail)
put('fuzz_world', '{"system": {"nodes": {' + ', '.join('"/dev/n%d": {}' % i for i in range(1025)) + '}}}')
put('fuzz_world', '{"controllers": [{"params": {' + ', '.join('"k%d": "00"' % i for i in range(257)) + '}}]}')
for units in ('units', 'exported_units'):
    tree = '{"tree": {"children": ' + entries('{}', 255) + '}}'
    put('fuzz_world', '{"controllers": [{"%s": [' % units +
        ', '.join(tree.replace('{"tree"', '{"number": %d, "tree"' % u) if units == 'units' else tree
                  for u in range(5)) + ']}]}')
print('list seeds written')
