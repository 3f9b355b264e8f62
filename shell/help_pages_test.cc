// Every help page compared whole with its text, in both output styles.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/help.h"
#include "shell/help_test_support.h"

namespace {

const char kOverviewAll[] = R"golden(
Command line interface for RAID controllers, units, drives and enclosures.
OXIN/Dravo CLI (version 2.00.07.009)


Commands  Description
-------------------------------------------------------------------
show      Displays information about controller(s), unit(s) and port(s).
flush     Flush write cache data to units in the system.
rescan    Rescan all empty ports for new unit(s) and disk(s).
update    Update controller firmware from an image file.
commit    Commit dirty DCB to storage on controller(s).     (Windows only)
/cx       Controller specific commands.
/cx/ux    Unit specific commands.
/cx/px    Port specific commands.
/cx/bbu   BBU specific commands.                               (R300 only)
/cx/ex    Enclosure specific commands.                       (R369VC only)
/ex       Enclosure specific commands.                      (R3VA/VB only)

Certain commands are qualified with constraints of controller type/model
support.  Please consult the kq_cli documentation for explanation of the
controller-qualifiers.

Type help <command> to get more details about a particular command.
For more detail information see kq_cli's documentation. 

)golden";

const char kOverviewFocus[] = R"golden(
Command line interface for RAID controllers, units, drives and enclosures.
OXIN/Dravo CLI (version 2.00.07.009)


Commands  Description
-------------------------------------------------------------------
focus     Changes from one object to another.  For Interactive Mode Only!
show      Displays information about controller(s), unit(s) and port(s).
flush     Flush write cache data to units in the system.
rescan    Rescan all empty ports for new unit(s) and disk(s).
update    Update controller firmware from an image file.
commit    Commit dirty DCB to storage on controller(s).     (Windows only)
/cx       Controller specific commands.
/cx/ux    Unit specific commands.
/cx/px    Port specific commands.
/cx/bbu   BBU specific commands.                               (R300 only)
/cx/ex    Enclosure specific commands.                       (R369VC only)
/ex       Enclosure specific commands.                      (R3VA/VB only)

Certain commands are qualified with constraints of controller type/model
support.  Please consult the kq_cli documentation for explanation of the
controller-qualifiers.

Type help <command> to get more details about a particular command.
For more detail information see kq_cli's documentation. 

)golden";

const char kInfo[] = R"golden(
  info 
  info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
             numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
             ondegrade|spinup|stagger]
  info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
  info c<c> p<p> [status|model|serial|capacity|smart|firmware]
  info c<c> diag

)golden";
const char kInfoOld[] = R"golden(
  This command will show you various pieces of information about controllers

  info 
  info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
             numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
             ondegrade|spinup|stagger]
  info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
  info c<c> p<p> [status|model|serial|capacity|smart|firmware]
  info c<c> diag
  c - the controller id
  u - the unit id
  p - the port id
  - If u is specified, item can be one of the following:
    status, rebuildstatus, verifystatus, initializestatus
  - If p is specified, item can be one of the following: 
    status, model, serial, capacity, smart
  - If neither u or p is specified, item can be one of the following
    driver, model, firmware, bios, monitor, serial, pcb, pchip, achip,
    numports, numunits, numdrives, unitstatus, drivestatus


)golden";

const char kAlarms[] = R"golden(
  alarms
  alarms c<c> [c<c> ...]

)golden";
const char kAlarmsOld[] = R"golden(
  This command will display alarms for each controller


  alarms
  alarms c<c> [c<c> ...]

)golden";

const char kSet[] = R"golden(
  set rebuild c<c> <1..5> 
  set cache c<c> u<u> on|off
  set verify  c<c> <1..5>                (Note: R300 series)
  set autoverify c<c> u<u> on|off        (Note: R300 series)
  set overwriteECC c<c> u<u> on|off      (Note: R300 series)

)golden";
const char kSetOld[] = R"golden(
  This command will adjust and display certain settings on the controllers


  set rebuild c<c> <1..5> 
  set cache c<c> u<u> on|off
  set verify  c<c> <1..5>                (Note: R300 series)
  set autoverify c<c> u<u> on|off        (Note: R300 series)
  set overwriteECC c<c> u<u> on|off      (Note: R300 series)
  c - the controller id
  u - the unit id
  - If set is called without a sub-command and only a specified
    controller, it will display all the settings for that controller.
  - The rebuild and verify sub-commands apply to R300 controllers only while
  - The autoverify and overwriteECC sub-commands apply to R300 controllers only.

)golden";

const char kMaint[] = R"golden(
maint             
  rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on R100/R200 models.
  remove c<c> u<u> [noscan] 
  remove c<c> p<p>  
  deleteunit c<c> u<u> [noscan] 
  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
  rebuild c<c> u<u> p<p:-p...> [ignoreECC] 
  rebuild c<c> u<u> pause  (R100/R200 only)
  rebuild c<c> u<u> resume  (R100/R200 only)
  flush c<c> [u<u>] 
  verify c<c> u<u> [stop]
  mediascan c<c> start|stop (R100/R200 only)
  commit c<c>             (Windows only) (Also known as shutdown)

)golden";
const char kMaintOld[] = R"golden(
  This command will perform certain maintenance functions on the controllers


maint             
  rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on R100/R200 models.
  remove c<c> u<u> [noscan] 
  remove c<c> p<p>  
  deleteunit c<c> u<u> [noscan] 
  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
  rebuild c<c> u<u> p<p:-p...> [ignoreECC] 
  rebuild c<c> u<u> pause  (R100/R200 only)
  rebuild c<c> u<u> resume  (R100/R200 only)
  flush c<c> [u<u>] 
  verify c<c> u<u> [stop]
  mediascan c<c> start|stop (R100/R200 only)
  commit c<c>             (Windows only) (Also known as shutdown)

  c - the controller id
  u - the unit id
  p - the port id, use '-' to specify a range, eg 1:4-7
  - For createunit, RAID50 & 'single disk' are not valid for R100/R200 series models.
  - For createunit, the k argument (stripe) is only valid for the following:
    raid0, raid10, raid5, and raid50
    raid0, raid10, and raid5
    Valid values for the k argument (stripe) are the following (in KB):
    64, 128, 256, 512, 1024. *NOTE* RAID5 on R100/R200 series models, can only be 64.
    R300 currently only supports 16, 64, 256.
    64, 128, 256, 512, 1024.  *NOTE* RAID5 can only be 64.
    k64 is default stripe size if not specified.
  - If no unit is specified for flush, it will flush the cache on all units
  - For remove if p is specified, it will remove a drive from the controller,
    if u is specified, it will remove a unit, and all the drives that make up
    the unit, from the controller
  - The "noscan" option for createunit, deleteunit and remove prevents CLI from
    notifying the operating system of the unit change.  *NOTE* for remove, if a
    port p is specified, "noscan" cannot be used.
  - For createunit (RAID 50 only), the g option specifies number of disks per group.


)golden";

const char kMaintCreateUnit[] = R"golden(  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
)golden";

const char kSched[] = R"golden(
  sched rebuild c<c> 
  sched rebuild c<c> add d<d> h<h> t<t> 
  sched rebuild c<c> remove <n> 
  sched rebuild c<c> enable|disable
  sched verify c<c> 
  sched verify c<c> add d<d> h<h> t<t> 
  sched verify c<c> remove <n> 
  sched verify c<c> enable|disable
  sched selftest c<c>
  sched selftest c<c> add d<d> h<h> 
  sched selftest c<c> remove <n> 
  sched selftest c<c> enable|disable [s<s>]

)golden";
const char kSchedOld[] = R"golden(
  This command will set the schedule on the controllers


  sched rebuild c<c> 
  sched rebuild c<c> add d<d> h<h> t<t> 
  sched rebuild c<c> remove <n> 
  sched rebuild c<c> enable|disable
  sched verify c<c> 
  sched verify c<c> add d<d> h<h> t<t> 
  sched verify c<c> remove <n> 
  sched verify c<c> enable|disable
  sched selftest c<c>
  sched selftest c<c> add d<d> h<h> 
  sched selftest c<c> remove <n> 
  sched selftest c<c> enable|disable [s<s>]
  c - the controller id
  d - the day of the schedule (0=Sunday - 6=Saturday)
  h - the hour of the schedule (0=12am - 23=11pm)
  t - the duration of the schedule (1 - 24)
  n - the schedule slot you want to remove (1 - 7)
  s - the selftest task you wish to enable or disable (see list below)
      0 - Upgrade UDMA mode
      1 - Check S.M.A.R.T. threshholds
  - If nothing is specified after the controller number, then either the
    rebuild, verify or selftest schedule will be displayed


)golden";

const char kQuit[] = R"golden(
  quit
    Synonyms: q exit

)golden";
const char kQuitOld[] = R"golden(
  This command quits the CLI


  quit
    Synonyms: q exit

)golden";

const char kController[] = R"golden(
  /cx show 
  /cx show [pause [lines=n]]
  /cx show Attribute [Attribute ...]           where Attribute is:
           achip|allunitstatus|autocarve(R3VA/VB/VC)|bios|driver|firmware
           autorebuild(R3VA/VB only)|carvesize(R3VA/VB/VC)
           drivestatus[pause[lines=n]]|ctlbus(R3VA/VB/VC)
           memory|model|monitor|numdrives|numports|numunits|unitstatus
           ondegrade(R300V only)|pcb|pchip|serial|spinup|stagger
  /cx show all          where all means Attributes and configurations.
  /cx show diag              
  /cx show alarms [reverse]  
  /cx show rebuild                                          (R300 series)
  /cx show verify                                           (R300 series)
  /cx show selftest                                         (R300 series)
  /cx show phy                                              (R369VC only)

  /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   
       [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)
       [name=string (R300 series)] [v0=n] (n=size of first volume in GB)
       [autoverify] [noqpolicy] [ignoreECC]
       [durasafe=<protect|balance|perform>] (R3VA/VB/VC)
       RaidType = { raid0, raid1, raid5, raid10, raid50, single,
                                          spare, raid6 (R365VB and R369VC) }
  /cx add rebuild=ddd:hh:duration                           (R300 series)
  /cx add verify=ddd:hh:duration                            (R300 series)
  /cx add selftest=ddd:hh                                   (R300 series)

  /cx del rebuild=slot_id                                   (R300 series)
  /cx del verify=slot_id                                    (R300 series)
  /cx del selftest=slot_id                                  (R300 series)

  /cx set ondegrade=cacheoff|follow                         (R300V only)
  /cx set spinup=nn                                         (R300 series)
  /cx set stagger=nn                                        (R300 series)
  /cx set autocarve=on|off                                  (R3VA/VB/VC)
  /cx set carvesize=[1024..2048]                            (R3VA/VB/VC)
  /cx set rebuild=enable|disable|<1..5>  (enable|disable for R300 series)
  /cx set verify=enable|disable|<1..5>   (enable|disable for R300 series)
  /cx set selftest=enable|disable [task=UDMA|SMART]         (R300 series)
  /cx set autorebuild=on|off                                (R3VA/VB/VC)
  /cx set autodetect=on|off disk=<p:-p>|all                 (R300 series)

  /cx update fw=filename_with_path [force]                  (R300 series)
  /cx flush 
  /cx commit                    (Windows only) (Also known as shutdown)
  /cx start mediascan                                  (R100/R200 only)
  /cx stop mediascan                                   (R100/R200 only)
  /cx rescan [noscan] NOTE: Does not import non-JBOD on R100/R200 models.

)golden";

const char kControllerShow[] = R"golden(
  /cx show 
  /cx show [pause [lines=n]]
  /cx show Attribute [Attribute ...]           where Attribute is:
           achip|allunitstatus|autocarve(R3VA/VB/VC)|bios|driver|firmware
           autorebuild(R3VA/VB only)|carvesize(R3VA/VB/VC)
           drivestatus[pause[lines=n]]|ctlbus(R3VA/VB/VC)
           memory|model|monitor|numdrives|numports|numunits|unitstatus
           ondegrade(R300V only)|pcb|pchip|serial|spinup|stagger
  /cx show all          where all means Attributes and configurations.
  /cx show diag              
  /cx show alarms [reverse]  
  /cx show rebuild                                          (R300 series)
  /cx show verify                                           (R300 series)
  /cx show selftest                                         (R300 series)
  /cx show phy                                              (R369VC only)

)golden";

const char kControllerSet[] = R"golden(  /cx set ondegrade=cacheoff|follow                         (R300V only)
  /cx set spinup=nn                                         (R300 series)
  /cx set stagger=nn                                        (R300 series)
  /cx set autocarve=on|off                                  (R3VA/VB/VC)
  /cx set carvesize=[1024..2048]                            (R3VA/VB/VC)
  /cx set rebuild=enable|disable|<1..5>  (enable|disable for R300 series)
  /cx set verify=enable|disable|<1..5>   (enable|disable for R300 series)
  /cx set selftest=enable|disable [task=UDMA|SMART]         (R300 series)
  /cx set autorebuild=on|off                                (R3VA/VB/VC)
  /cx set autodetect=on|off disk=<p:-p>|all                 (R300 series)

)golden";

const char kControllerRemove[] = R"golden(  /cx remove u<u> [noscan] 
  /cx remove p<p>  
)golden";

const char kControllerDeleteUnit[] = R"golden(  /cx deleteunit u<u> [noscan] 
)golden";

const char kControllerCreateUnit[] = R"golden(  /cx createunit r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] 
                             [g<3|4|5|6|7|8>] [autoverify] [ignoreECC]
       RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 

)golden";

const char kControllerFlush[] = R"golden(  /cx flush 
)golden";

const char kControllerCommit[] = R"golden(  /cx commit                    (Windows only) (Also known as shutdown)
)golden";

const char kControllerStart[] = R"golden(  /cx start mediascan                                  (R100/R200 only)
)golden";

const char kControllerStop[] = R"golden(  /cx stop mediascan                                   (R100/R200 only)
)golden";

const char kControllerRescan[] = R"golden(  /cx rescan [noscan] NOTE: Does not import non-JBOD on R100/R200 models.

)golden";

const char kControllerAdd[] = R"golden(  /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   
       [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)
       [name=string (R300 series)] [v0=n] (n=size of first volume in GB)
       [autoverify] [noqpolicy] [ignoreECC]
       [durasafe=<protect|balance|perform>] (R3VA/VB/VC)
       RaidType = { raid0, raid1, raid5, raid10, raid50, single,
                                          spare, raid6 (R365VB and R369VC) }
  /cx add rebuild=ddd:hh:duration                           (R300 series)
  /cx add verify=ddd:hh:duration                            (R300 series)
  /cx add selftest=ddd:hh                                   (R300 series)

)golden";

const char kControllerDel[] = R"golden(  /cx del rebuild=slot_id                                   (R300 series)
  /cx del verify=slot_id                                    (R300 series)
  /cx del selftest=slot_id                                  (R300 series)

)golden";

const char kControllerUpdate[] = R"golden(  /cx update fw=filename_with_path [force]                  (R300 series)
)golden";

const char kBbu[] = R"golden(
  /cx/bbu show                                              (R300V only)
  /cx/bbu show Attribute [Attribute ...]       where Attribute is:
          batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
          temp|volt
  /cx/bbu show all                                          (R300V only)

  /cx/bbu test [quiet]                                      (R300V only)
  /cx/bbu enable                                            (R300V only)
  /cx/bbu disable [quiet]                                   (R300V only)

)golden";

const char kBbuInstallBat[] = R"golden(  /cx/bbu installBat                                        (R300V only)

)golden";

const char kBbuShow[] = R"golden(
  /cx/bbu show                                              (R300V only)
  /cx/bbu show Attribute [Attribute ...]       where Attribute is:
          batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
          temp|volt
  /cx/bbu show all                                          (R300V only)


)golden";

const char kUnit[] = R"golden(
  /cx/ux show                                            
  /cx/ux show Attribute [Attribute ...]       where Attribute is:
              initializestatus|cache|name(R300 series)
              qpolicy(R3VA/VB/VC)|volumes(R300 series)
              rebuildstatus|serial(R300 series)|status
              durasafe(R3VA/VB/VC)|verifystatus
              autoverify(R300 series)|ignoreECC(R300 series)
              identify(R3VA/VB/VC).
  /cx/ux show all                                           

  /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
  /cx/ux start verify

  /cx/ux pause rebuild                                 (R100/R200 only)
  /cx/ux resume rebuild                                (R100/R200 only)
  /cx/ux stop verify

  /cx/ux flush
  /cx/ux del [noscan] [quiet]
  /cx/ux set autoverify=on|off                (R300 series)
  /cx/ux set cache=on|off [quiet]                  
  /cx/ux set ignoreECC=on|off                 (R300 series)
  /cx/ux set name=string                      (R300 series)
  /cx/ux set qpolicy=on|off                    (R3VA/VB/VC)
  /cx/ux set durasafe=protect|balance|perform [quiet]      
                                               (R3VA/VB/VC)
  /cx/ux set identify=on|off                   (R3VA/VB/VC)

  /cx/ux remove [noscan] [quiet]

  /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (R300 series)
     [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)
     [stripe=<stripe>] [noscan] [nocache] [autoverify]
     RaidType = { raid0, raid1, raid5, raid10, raid50, single,
                                               raid6 (R365VB and R369VC) }

)golden";

const char kUnitStop[] = R"golden(  /cx/ux stop verify

)golden";

const char kUnitStart[] = R"golden(  /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
  /cx/ux start verify

)golden";

const char kUnitMigrate[] = R"golden(
  /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (R300 series)
     [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)
     [stripe=<stripe>] [noscan] [nocache] [autoverify]
     RaidType = { raid0, raid1, raid5, raid10, raid50, single,
                                               raid6 (R365VB and R369VC) }

)golden";

const char kUnitFlush[] = R"golden(  /cx/ux flush
)golden";

const char kPort[] = R"golden(
  /cx/px show                                                      
  /cx/px show Attribute [Attribute ...]       where Attribute is:  
              capacity|firmware|identify(R3VA/VB/VC)   
              model|ncq(R3VA/VB/VC)|serial|smart|status
              lspeed(R3VA/VB/VC)
              identify(R3VA/VB/VC)
              driveinfo(R369VC only)
  /cx/px show all                                                  

  /cx/px remove [quiet]

  /cx/px set identify=on|off                   (R3VA/VB/VC)

)golden";

const char kPortShowPmstat[] = R"golden(
  /cx/px show pmstat [type=<inst|ra|lct|histdata>]   (R365 and higher) 

)golden";

const char kPortSetPmstat[] = R"golden(
  /cx/px set pmstat=clear [type=<ra|lct>]    (R365 and higher)
)golden";

const char kPhy[] = R"golden(
  /cx/phyx show                        (R369VC only)  

  /cx/phyx set link=[auto|1.5|3.0]     (R369VC only) 

)golden";

const char kHostShow[] = R"golden(
  show          
  show ver      
  show alarms   
  show diag     
  show rebuild                                              (R300 series)
  show verify                                               (R300 series)
  show selftest                                             (R300 series)

)golden";

const char kHostFlush[] = R"golden(
  flush      

)golden";

const char kHostCommit[] = R"golden(
  commit                        (Windows only) (Also known as shutdown)

)golden";

const char kHostUpdate[] = R"golden(
  update fw=filename_with_path [force]                  (R300 series)

)golden";

const char kHostRescan[] = R"golden(
  rescan [noscan]

)golden";

const char kHostFocus[] = R"golden(
  focus URI    

)golden";

const char kHostEnclosure[] = R"golden(
  /ex show                                      (R3VA/VB only)    
  /ex show Attribute [Attribute]               where Attribute is:
           controllers|protocol|fans|slots|temp
  /ex show all       where all means Attributes and configurations.

)golden";

const char kControllerEnclosure[] = R"golden(
  /cx/ex show                                      (R369VC only)  
  /cx/ex show Attribute [Attribute]               where Attribute is:
              controllers|protocol|fans|slots|temp|pwrs
  /cx/ex show all       where all means Attributes and configurations.

  Note:
  Identify commands apply to enclosure elements, not enclosures.
  For help on enclosure element identify, use 'help /cx/ex/elementx',
  where element={fan, slot, temp, pwrs...}

)golden";

const char kHostSlot[] = R"golden(
  /ex/slotx show                                           
  /ex/slotx show identify                         (R3VA/VB only)


  /ex/slotx set identify=on|off                (R3VA/VB/VA only)

)golden";

const char kSlot[] = R"golden(
  /cx/ex/slotx show                                           
  /cx/ex/slotx show identify                       (R369VC only)


  /cx/ex/slotx set identify=on|off            (R3VA/VB/VA only)

)golden";

const char kFan[] = R"golden(
  /cx/ex/fanx show
  /cx/ex/fanx show identify


  /cx/ex/fanx set identify=<on|off>
  /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>

  Note: Fan speed 0 = off; Fan speed 7 = highest.

)golden";

const char kHostFan[] = R"golden(
  /ex/fanx show

)golden";

const char kTemp[] = R"golden(
  /cx/ex/tempx show
  /cx/ex/tempx show identify

)golden";

const char kTempSet[] = R"golden(
  /cx/ex/tempx set identify

)golden";

const char kHostTemp[] = R"golden(
  /ex/tempx show

)golden";

const char kPowerSupply[] = R"golden(
  /cx/ex/pwsx show
  /cx/ex/pwsx show identify


  /cx/ex/pwsx set identify=<on|off>

)golden";

const char kPowerSupplySet[] = R"golden(
  /cx/ex/pwsx set identify=<on|off>

)golden";

const char kAlarm[] = R"golden(
  //host/ex/almx show                                           


  //host/ex/almx set duration=n level=[info] volume=[medium]    

)golden";

const char kAlarmSet[] = R"golden(
  //host/ex/almx set duration=n level=[info] volume=[medium]    

)golden";

const char kDoor[] = R"golden(
  //host/ex/edrx show                                           


  //host/ex/edrx lock                                           


  //host/ex/edrx unlock                                         

)golden";

const char kDoorUnlock[] = R"golden(
  //host/ex/edrx unlock                                         

)golden";
struct LineCase {
  const char* line;      // what follows the word help
  const char* variant;   // overview variant
  const char* expected;  // new output style
  const char* expectedOld;  // null: the same in the old style
};

const LineCase kLineCases[] = {
    {"", "all", kOverviewAll, nullptr},
    {"", "focus", kOverviewFocus, nullptr},
    {"info", "all", kInfo, kInfoOld},
    {"alarms", "all", kAlarms, kAlarmsOld},
    {"set", "all", kSet, kSetOld},
    {"maint", "all", kMaint, kMaintOld},
    {"sched", "all", kSched, kSchedOld},
    {"quit", "all", kQuit, kQuitOld},
    {"q", "all", kQuit, kQuitOld},
    {"exit", "all", kQuit, kQuitOld},
    {"/cx", "all", kController, nullptr},
    {"/cx all", "all", kController, nullptr},
    {"/cx show", "all", kControllerShow, nullptr},
    {"/cx set", "all", kControllerSet, nullptr},
    {"/cx remove", "all", kControllerRemove, nullptr},
    {"/cx export", "all", kControllerRemove, nullptr},
    {"/cx deleteunit", "all", kControllerDeleteUnit, nullptr},
    {"/cx createunit", "all", kControllerCreateUnit, nullptr},
    {"/cx flush", "all", kControllerFlush, nullptr},
    {"/cx commit", "all", kControllerCommit, nullptr},
    {"/cx shutdown", "all", kControllerCommit, nullptr},
    {"/cx start", "all", kControllerStart, nullptr},
    {"/cx stop", "all", kControllerStop, nullptr},
    {"/cx rescan", "all", kControllerRescan, nullptr},
    {"/cx add", "all", kControllerAdd, nullptr},
    {"/cx del", "all", kControllerDel, nullptr},
    {"/cx update", "all", kControllerUpdate, nullptr},
    {"/cx/bbu", "all", kBbu, nullptr},
    {"/cx/bbu show", "all", kBbuShow, nullptr},
    {"/cx/bbu installbat", "all", kBbuInstallBat, nullptr},
    {"/cx/ux", "all", kUnit, nullptr},
    {"/cx/ux start", "all", kUnitStart, nullptr},
    {"/cx/ux stop", "all", kUnitStop, nullptr},
    {"/cx/ux migrate", "all", kUnitMigrate, nullptr},
    {"/cx/px", "all", kPort, nullptr},
    {"/cx/phyx", "all", kPhy, nullptr},
    {"/ex/phyx", "all", kPhy, nullptr},
    {"show", "all", kHostShow, nullptr},
    {"flush", "all", kHostFlush, nullptr},
    {"update", "all", kHostUpdate, nullptr},
    {"rescan", "all", kHostRescan, nullptr},
    {"commit", "all", kHostCommit, nullptr},
    {"focus", "all", kHostFocus, nullptr},
    {"/ex", "all", kHostEnclosure, nullptr},
    {"/cx/ex", "all", kControllerEnclosure, nullptr},
    {"/ex/slotx", "all", kHostSlot, nullptr},
    {"/cx/ex/slotx", "all", kSlot, nullptr},
    {"/cx/ex/fanx", "all", kFan, nullptr},
    {"/ex/fanx", "all", kHostFan, nullptr},
    {"/cx/ex/tempx", "all", kTemp, nullptr},
    {"/cx/ex/tempx set", "all", kTempSet, nullptr},
    {"/ex/tempx", "all", kHostTemp, nullptr},
    {"/cx/ex/pwrsx", "all", kPowerSupply, nullptr},
    {"/cx/ex/pwrsx set", "all", kPowerSupplySet, nullptr},
};

TEST(HelpPagesTest, HelpCommandPrintsEveryPageWholeInBothStyles) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(std::string("help ") + c.line + " (" + c.variant + ")");
    HelpRun fresh = RunHelpLine(nullptr, c.line, c.variant);
    EXPECT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.out, c.expected);
    HelpRun old = RunHelpLine("OLD", c.line, c.variant);
    EXPECT_EQ(old.error, "");
    EXPECT_EQ(old.out, c.expectedOld != nullptr ? c.expectedOld : c.expected);
  }
}

struct CallCase {
  const char* name;
  std::function<void(const Help&)> call;
  const char* expected;
  const char* expectedOld;
};

// Pages and groups that only the objects and old-syntax handlers ask for.
TEST(HelpPagesTest, ObjectsReachTheirOwnPagesAndGroups) {
  const CallCase cases[] = {
      {"alarm all", [](const Help& h) { h.helpAlarm("all"); }, kAlarm, nullptr},
      {"alarm set", [](const Help& h) { h.helpAlarm("set"); }, kAlarmSet, nullptr},
      {"door all", [](const Help& h) { h.helpDoor("all"); }, kDoor, nullptr},
      {"door unlock", [](const Help& h) { h.helpDoor("unlock"); }, kDoorUnlock, nullptr},
      {"port show pmstat", [](const Help& h) { h.helpPortShow("pmstat"); }, kPortShowPmstat,
       nullptr},
      {"port set pmstat", [](const Help& h) { h.helpPortSet("pmstat"); }, kPortSetPmstat,
       nullptr},
      {"unit flush", [](const Help& h) { h.printUnitFlush(); }, kUnitFlush, nullptr},
      {"controller show", [](const Help& h) { h.helpControllerShow("all"); }, kControllerShow,
       nullptr},
      {"host show", [](const Help& h) { h.helpHost("show"); }, kHostShow, nullptr},
      {"controller enclosure", [](const Help& h) { h.helpControllerEnclosure("all"); },
       kControllerEnclosure, nullptr},
      {"maint createunit", [](const Help& h) { h.printMaintCreateUnit(); }, kMaintCreateUnit,
       nullptr},
      {"maint", [](const Help& h) { h.helpMaint("maint"); }, kMaint, kMaintOld},
      {"info", [](const Help& h) { h.printInfo(); }, kInfo, kInfoOld},
      {"set", [](const Help& h) { h.printSet(); }, kSet, kSetOld},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    HelpRun fresh = RunHelp(nullptr, c.call);
    EXPECT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.out, c.expected);
    HelpRun old = RunHelp("OLD", c.call);
    EXPECT_EQ(old.out, c.expectedOld != nullptr ? c.expectedOld : c.expected);
  }
}

}  // namespace
