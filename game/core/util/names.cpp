/*
 * Builds a random full name: splits a given-name list and a surname list at blanks, draws one
 * entry from each and joins the two with a space. Both RandomName overloads end in fullName and
 * differ in where the lists come from and how long the split parts live. The built-in lists are
 * split on the first call and reused, a caller's lists on each call. The parts are views into the
 * list text, so that text must outlive them, while the returned name is a string of its own.
 */
#include "game/core/util/names.h"

#include <vector>

#include "engine/random/random.h"

namespace {

// Split at every blank, as the lists are written: two blanks in a row would
// give an empty entry, never a crash.
std::vector<std::string_view> splitAtBlanks(std::string_view text) {
  // Has at least one entry on return, whatever the text: an empty text gives one empty view,
  // because the push before the return runs even when no blank is found. drawSkippingLast relies
  // on this, as it has no branch for an empty vector.
  std::vector<std::string_view> parts;
  // Index where the current entry begins. It is either 0 or one past a blank, so it never exceeds
  // text.size(), the largest position substr accepts.
  std::size_t start = 0;
  // Ends only through the return inside; start grows each round, so the blanks run out. "Ann Bob"
  // takes two rounds: the blank at 3 gives "Ann" and start 4, then no blank is left and "Bob" is
  // pushed.
  for (;;) {
    // Only the space character separates. A tab or line break would stay inside an entry and show
    // up in the generated name.
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) {
      // Takes the rest of the text. After a trailing blank start equals text.size() and substr
      // gives an empty view instead of throwing, so "Ann Bob " yields "Ann", "Bob" and "".
      parts.push_back(text.substr(start));
      return parts;
    }
    // substr wants a length, not an end index, hence the subtraction: start 4 and blank 7 give 3
    // characters. When blank equals start the length is 0, and that empty entry is kept and can be
    // drawn like the others.
    parts.push_back(text.substr(start, blank - start));
    // Steps over the blank itself; searching from its own position would find the same blank again
    // and never finish.
    start = blank + 1;
  }
}

// Draws one entry, leaving out the last when there are two or more. Three names give index 0 or 1;
// two names leave only index 0, so the first is returned each time. The vector must not be empty,
// which splitAtBlanks ensures. The result is still a view into the list text.
std::string_view drawSkippingLast(const std::vector<std::string_view>& names) {
  // Converted to int before the subtraction, so both bounds handed to range are signed values of
  // the same type.
  const int count = static_cast<int>(names.size());
  // Upper bound excluded, so names.back() is out of reach; one name gives index 0.
  const int index = veld::random().range(0, count - 1);
  // The cast loses nothing, since the lower bound of the draw is 0 and the index is therefore not
  // negative.
  return names[static_cast<std::size_t>(index)];
}

// Joins one draw from each list as given name, blank, surname. The two draws do not look at each
// other, so a word found in both lists can meet itself: "James James" is possible.
std::string fullName(const std::vector<std::string_view>& given, const std::vector<std::string_view>& family) {
  // Copies the view into an owned string, which is what makes the result independent of the lists.
  // The given name is drawn before the surname; swapping the two draws would hand the random
  // numbers to the lists in the other order and change the names that a repeated random sequence
  // produces.
  std::string name(drawSkippingLast(given));
  // Added without looking at the entries, so two empty list texts give a name that is just one
  // blank.
  name += ' ';
  name += drawSkippingLast(family);
  return name;
}

}  // namespace

// Draws from the built-in lists. The split vectors are function-local statics, which C++
// initialises once even when several threads make the first call; only the draws are repeated. The
// stored views stay valid because they point into string literals, which live as long as the
// program.
std::string UtilsNames::RandomName() {
  // The built-in lists never change: split them once.
  static const auto given = splitAtBlanks(GivenNames);
  // Kept apart from the given names because each list has its own length, and an index drawn for
  // one means nothing in the other.
  static const auto family = splitAtBlanks(Surnames);
  return fullName(given, family);
}

// Draws from the caller's lists, which use the same blank-separated form as the built-in ones and
// need to live only until the call returns. "Ann Bob Cy" can give "Ann" or "Bob" but not "Cy", so
// a list needs three names before the result varies. An empty text counts as one empty name: with
// "" and "Smith" the result is " Smith".
std::string UtilsNames::RandomName(std::string_view givenNames, std::string_view surnames) {
  // Both vectors are temporaries that live until the whole expression ends, so the references
  // inside fullName stay valid. C++ leaves open which split runs first; that has no effect, as
  // splitting draws no random numbers.
  return fullName(splitAtBlanks(givenNames), splitAtBlanks(surnames));
}

// Adjacent literals are joined with nothing between them, so each line except the last must end in
// a blank: without the one after "Matthew" the list would hold "MatthewAnthony". "Clementine" is
// the last entry and so is left out of the draw; a name appended after it would take over that
// place and make it drawable. A trailing blank would do the same, because the empty entry it
// creates becomes the one left out. A name written twice would fill two slots and be drawn more
// often.
const std::string_view UtilsNames::GivenNames =
    "James John Robert Michael William David Richard Joseph Thomas Charles Christopher Daniel Matthew "
    "Anthony Mark Donald Steven Paul Andrew Joshua Kenneth Kevin Brian George Timothy Ronald Edward Jason "
    "Jeffrey Ryan Jacob Gary Nicholas Eric Jonathan Stephen Larry Justin Scott Brandon Benjamin Samuel "
    "Gregory Alexander Frank Patrick Raymond Jack Dennis Jerry Tyler Aaron Jose Adam Nathan Henry Douglas "
    "Zachary Peter Kyle Ethan Walter Noah Jeremy Christian Keith Roger Terry Gerald Harold Sean Austin "
    "Carl Arthur Lawrence Dylan Jesse Jordan Bryan Billy Joe Bruce Gabriel Logan Albert Willie Alan Juan "
    "Wayne Elijah Randy Roy Vincent Ralph Eugene Russell Bobby Mason Philip Louis Harry Howard Fred "
    "Martin Craig Stanley Shawn Travis Bradley Leonard Earl Gordon Dale Marvin Glenn Dean Curtis Warren "
    "Clarence Lloyd Neil Oscar Francis Victor Leroy Herbert Bernard Barry Alvin Frederick Lewis Derek "
    "Allen Chester Jimmy Edwin Todd Troy Manuel Mario Melvin Floyd Gene Cody Clifford Luis Calvin "
    "Theodore Leon Lee Milton Norman Darren Ronnie Hugh Jay Glen Allan Ross Tony Alfred Marcus Jessie "
    "Johnny Herman Sidney Lester Clyde Stuart Dan Duane Rick Rodney Jon Wesley Tom Ben Max Nick Sam Tim "
    "Ted Ken Jim Don Ron Bill Bob Mike Steve Dave Chris Matt Tommy Danny Eddie Freddie Frankie Charlie "
    "Lenny Benny Kenny Jerome Maurice Leslie Vernon Reginald Wallace Nelson Harvey Roland Elmer Lyle "
    "Cecil Ernest Ray Wilbur Homer Luther Jasper Rufus Otis Virgil Chad Brett Grant Spencer Colin Evan "
    "Ian Liam Owen Lucas Oliver Caleb Connor Hunter Isaac Cameron Luke Jackson Carter Wyatt Levi Julian "
    "Miles Chase Blake Cole Dominic Jaden Aiden Brayden Landon Gavin Parker Hudson Colton Easton Jace "
    "Garrett Tristan Bryce Reid Seth Shane Trent Wade Brent Clay Dustin Jared Marshall Mitchell Morgan "
    "Preston Quentin Randall Roderick Rudy Sherman Sterling Terrence Tobias Toby Vance Wendell Whitney "
    "Wilson Winston Xavier Zane Abel Ambrose Angus Archie Arnold August Barney Basil Benedict Bernie "
    "Bertram Boyd Bradford Brendan Brock Bruno Burton Byron Cedric Clark Claude Clement Clinton Conrad "
    "Cornelius Cyril Dallas Damian Darrell Darwin Desmond Dexter Dominick Dudley Dwight Edgar Edmund "
    "Elliott Ellis Emmett Ervin Everett Ezra Felix Ferdinand Fletcher Forrest Foster Garland Gilbert "
    "Graham Griffin Gus Hal Hank Harlan Harrison Hector Horace Irving Ivan Jeff Jerald Joel Julius Kirk "
    "Kurt Lance Lionel Lowell Lucius Malcolm Marion Mack Morris Murray Myron Nathaniel Ned Noel Norris "
    "Orville Oswald Percy Perry Quincy Ramon Reuben Rex Rhett Rocco Rolland Roman Rory Rowan Royce "
    "Sampson Saul Sebastian Silas Simon Solomon Stewart Sylvester Thaddeus Vaughn Wilfred Willard Woodrow "
    "Mary Patricia Jennifer Linda Elizabeth Barbara Susan Jessica Sarah Karen Nancy Lisa Betty Margaret "
    "Sandra Ashley Kimberly Emily Donna Michelle Dorothy Carol Amanda Melissa Deborah Stephanie Rebecca "
    "Sharon Laura Cynthia Kathleen Amy Shirley Angela Helen Anna Brenda Pamela Nicole Emma Samantha "
    "Katherine Christine Debra Rachel Catherine Carolyn Janet Ruth Maria Heather Diane Virginia Julie "
    "Joyce Victoria Olivia Kelly Christina Lauren Joan Evelyn Judith Megan Cheryl Andrea Hannah Martha "
    "Jacqueline Frances Gloria Ann Teresa Kathryn Sara Janice Jean Alice Madison Doris Abigail Julia Judy "
    "Grace Denise Amber Marilyn Beverly Danielle Theresa Sophia Marie Diana Brittany Natalie Isabella "
    "Charlotte Rose Alexis Kayla Lori Tiffany Tammy Crystal Paula Peggy Rita Dawn Connie Wanda Ellen "
    "Sherry Carla Tina Vicki Wendy Holly Lorraine Norma Irene Lillian Louise Anne Jane Alicia Erin Beth "
    "Kim Dana Tracy Stacy Kristen Jill Jenny Penny Molly Polly Sally Nora Lucy Ruby Ivy Hazel Violet Iris "
    "Daisy Lily Poppy Rosie Ella Chloe Zoe Mia Ava Amelia Harper Aria Scarlett Layla Riley Zoey Hailey "
    "Brooklyn Aubrey Savannah Audrey Claire Skylar Bella Paisley Everly Caroline Nova Genesis Emilia "
    "Kennedy Maya Willow Kinsley Naomi Aaliyah Elena Sadie Ariana Allison Gabriella Alexa Sophie Leah "
    "Stella Piper Eleanor Madeline Hadley Eva Quinn Delilah Clara Vivian Josephine Valentina Autumn Lydia "
    "Brianna Jasmine Faith Taylor Paige Sierra Mackenzie Jocelyn Kylie Katelyn Alyssa Destiny Courtney "
    "Vanessa Haley Kaitlyn Melanie Gabrielle Mariah Shelby Caitlin Kelsey Bethany Lindsey Lindsay Kristin "
    "Katie Kathy Cathy Carrie Colleen Tara Renee Monica Veronica Erica Jenna Joanna Valerie Marlene "
    "Doreen Darlene Arlene Eileen Maureen Colette Bernadette Lynette Annette Jeanette Nadine Pauline "
    "Rosemary Roberta Henrietta Georgia Geraldine Josie Johanna Juliet Harriet Agnes Edith Ethel Mabel "
    "Gladys Florence Mildred Muriel Bertha Beatrice Blanche Cora Della Dora Edna Elsie Esther Eunice "
    "Fannie Flora Gertrude Hattie Ida Inez Lena Lottie Lula Mae Mamie Marjorie Maude Minnie Myrtle Nellie "
    "Olive Opal Pearl Rosa Thelma Vera Viola Winifred Alma Annie Bessie Constance Dolores Elaine Elsa "
    "Faye Freda Gail Geneva Hilda Imogen Jewel June Lucille Mavis Miriam Nina Phyllis Priscilla Sylvia "
    "Yvonne Adele Adrienne Alison Antonia Ashlyn Beatrix Belinda Bonnie Bridget Camille Candace Cassandra "
    "Cecilia Celeste Charlene Charity Christy Claudia Cindy Corinne Daphne Deanna Delia Elise Eliza Ellie "
    "Esme Estelle Felicity Fiona Gemma Gina Glenda Gwendolyn Heidi Hope Ingrid Isla Jade Janine Joy "
    "Katrina Lana Leila Lorna Mandy Marcia Margo Melinda Meredith Miranda Nadia Noreen Odette Patsy "
    "Phoebe Rachael Regina Rhonda Robin Rochelle Rosalind Sabrina Selena Serena Sheila Sonia Stacey "
    "Tabitha Trisha Ursula Wilma Yvette Abby Addison Alana Alexandra Allie Alyson Annabel Annabelle Ariel "
    "Aurora Brooke Callie Cara Carly Carmen Cassidy Chelsea Dakota Delaney Eden Emery Francesca Gracie "
    "Harmony Jamie Jillian Kara Kate Kendall Kira Laney Lila Mallory Marissa Mckenna Mila Nell Rylee Sage "
    "Tessa Trinity Vivienne Adrian Alec Andre Arlo Asher Barrett Beau Bennett Brady Brody Camden Chandler "
    "Clayton Cooper Dalton Damon Dane Darius Davis Declan Derrick Drew Elias Emerson Finn Flynn Gage "
    "Grady Hayden Holden Jonah Judah Kai Kane Keegan Kellan Knox Lane Lincoln Maddox Micah Nolan Reed "
    "Ronan Ryder Sawyer Theo Tucker Walker Weston Zion Abe Alf Benji Bert Clint Cliff Dick Ed Gil Herb "
    "Jake Jed Les Lou Mel Monty Ollie Pete Phil Rob Rod Stan Vic Wes Will Al Archibald Barnaby "
    "Bartholomew Crispin Digby Ernie Fergus Gideon Humphrey Jarvis Leopold Montgomery Nigel Rupert "
    "Seymour Thornton Tristram Alistair Alastair Hamish Duncan Fraser Ewan Callum Rhys Gareth Dewi Owain "
    "Trevor Clive Geoffrey Graeme Martyn Neville Beverley Hilary Abbie Ada Adelaide Agatha Aileen Alberta "
    "Alexia Alfreda Alisha Allyson Althea Amos Angelica Angie Anita Annmarie Antoinette April Ashton "
    "Athena Barbra Bernice Beryl Bettie Billie Brandi Brandy Bridgette Britney Caitlyn Carina Carmela "
    "Carole Caryn Casey Celia Chantal Cherie Christa Clare Claudette Clementine";

// Same form and same rules as the given names, with "Percival" as the entry left out. Each surname
// has to be one word, since a blank inside it would split it: "Van Dyke" would become the two
// entries "Van" and "Dyke". The text is used exactly as written, so "Mcdonald" and "Oconnor"
// appear in names with that spelling. The list may grow or shrink without touching the given
// names, as nothing pairs the two by position.
const std::string_view UtilsNames::Surnames =
    "Smith Johnson Williams Brown Jones Miller Davis Wilson Anderson Taylor Thomas Moore Martin Jackson "
    "Thompson White Harris Clark Lewis Robinson Walker Young Allen King Wright Scott Hill Green Adams "
    "Baker Nelson Carter Mitchell Roberts Turner Phillips Campbell Parker Evans Edwards Collins Stewart "
    "Morris Murphy Cook Rogers Morgan Peterson Cooper Reed Bailey Bell Kelly Howard Cox Ward Richardson "
    "Watson Brooks Wood James Bennett Gray Hughes Price Sanders Myers Long Ross Foster Powell Jenkins "
    "Perry Russell Sullivan Fisher Henderson Coleman Simmons Patterson Jordan Reynolds Hamilton Graham "
    "Wallace Cole West Stone Ellis Hayes Gibson Kennedy Wells Butler Barnes Dixon Fox Hunt Palmer Murray "
    "Ford Shaw Holmes Rice Black Hunter Mason Knight Ferguson Rose Lane Warren Arnold Tucker Porter Grant "
    "Hart Spencer Webb Dunn Wagner Burke Crawford Boyd Mills Marshall Olson Freeman Lawson Perkins Hudson "
    "Matthews Armstrong Carpenter Weaver Greene Elliott Chapman Hicks Montgomery Harper Fletcher Stevens "
    "Riley Pierce Burns Gordon Kelley Hawkins Payne Robertson Harrison Austin Bradley Andrews Ryan Lynch "
    "Watkins Willis Berry Hansen Franklin Lawrence Weber Carroll Curtis Reid Holland Wheeler Barker "
    "Douglas Fowler Newman Bishop Snyder Peters Daniels Fuller Hale Sutton Griffin Gilbert Walsh Bowman "
    "Tate Lucas Fields Stephens Baldwin Little Nichols Schultz Howell Hanson Lambert Morrison Gardner "
    "Harvey Pearson Norris Caldwell Page Saunders Steele Byrd Frost Ball Barton Hoffman Warner Parsons "
    "Bates Chambers Watts Hopkins Lowe Todd Vaughn Francis Glover Holt Hodges Hammond Jennings Newton "
    "Schneider Sharp Stanley Benson Fleming Craig Mann Goodwin Bryant Lyons Gill Reeves Wolfe Cross "
    "Swanson Schmidt Beck Hardy Owen Barber Burton Sherman Keller Nash Norton Carr Dean Bowen Oliver Wade "
    "Pope Moss Shelton Garrett Mccarthy Cunningham Hopper Mccoy Hartman Nolan Hogan Pratt Klein Walters "
    "Poole Lamb Banks Blake Gregory Harmon Bass Higgins Quinn Buchanan Dawson Estes Flynn Sparks Ramsey "
    "Hubbard Terry Kirby Pittman Rhodes Goodman Yates Holloway Webster Stokes Cannon Lindsey Maxwell "
    "Floyd Mccormick Logan Mcdaniel Osborne Clarke Shepherd Hobbs Underwood Lloyd Herring Booth Leonard "
    "Mckinney Conner Atkins Barrett Dennis Simpson Holden Tyler Ingram Bush Wise Chandler Horton Greer "
    "Rowe Weiss Brady Mullins Casey Briggs Hood Merritt Reese Fitzgerald Barr Kline Odom Whitaker Bender "
    "Pace Mcdonald Mcguire Patrick Hutchinson Conrad Dalton Bowers Whitehead Dyer Hurst Kemp Salisbury "
    "Barlow Whitfield Bird Cherry Dickerson Farmer Fry Gates Glass Hess Hull Irwin Knox Landry Mack Marsh "
    "Meyer Norman Noble Orr Pruitt Rich Roach Savage Shields Shepard Solomon Stout Strong Tanner Vance "
    "Wiley Wilkins York Abbott Adkins Albright Alexander Ashley Atkinson Avery Ballard Barnett Barry "
    "Baxter Beard Becker Bentley Berg Berger Bernard Blackburn Blackwell Blair Blankenship Bolton Bond "
    "Boone Bowling Bradford Bradshaw Brennan Brewer Bridges Britt Brock Buck Buckley Bullock Burch "
    "Burgess Burnett Burris Cain Calhoun Callahan Cameron Carey Carlson Carney Carson Carver Case Cash "
    "Chase Childs Christensen Christian Church Clay Clayton Clements Cline Cobb Cochran Coffey Cohen "
    "Collier Compton Conley Conway Cooke Copeland Cotton Covington Cowan Crane Crosby Cummings Curry "
    "Daugherty Davenport Day Decker Delaney Dickson Dillon Dodson Donovan Dorsey Dotson Doyle Drake Duffy "
    "Duke Duncan Dunlap Durham Eaton Emerson English Erickson Everett Farley Faulkner Fitzpatrick Forbes "
    "Forrest Franks Frazier Fritz Frye Fulton Gaines Gallagher Galloway Gamble Garner Gentry Gillespie "
    "Glenn Golden Goff Good Gould Graves Gross Guthrie Hahn Haley Hall Hampton Hancock Hardin Harding "
    "Harrell Harrington Hatfield Hayden Haynes Head Hebert Hendrix Henry Henson Herman Hickman Hines "
    "Hinton Hobson Hodge Holcomb Hooper Hoover Horn House Houston Howe Huff Huffman Hyde Jacobs Jarvis "
    "Jefferson Jensen Johns Johnston Joyce Kane Kaufman Keith Kent Kerr Kidd Kinney Kirk Knapp Koch Lang "
    "Larson Lee Leach Leblanc Levy Lindsay Livingston Love Lowery Lutz Lyon Mahoney Malone Manning Marks "
    "Mathews Maynard Mays Mcbride Mccall Mcclain Mcclure Mcconnell Mccullough Mcfarland Mcgee Mcintosh "
    "Mcintyre Mckay Mckee Mclaughlin Mclean Mcmahon Mcmillan Mcneil Mcpherson Meadows Melton Mercer "
    "Merrill Middleton Miles Moody Moon Moran Morrow Morse Moser Mosley Mueller Nielsen Nixon Oconnor "
    "Odonnell Oneal Oneill Owens Park Parrish Patton Paul Pennington Pickett Pitts Potter Powers Preston "
    "Pugh Rankin Ray Raymond Reilly Richards Richmond Riddle Rivers Robbins Roberson Rollins Roth Rowland "
    "Rush Rutledge Sampson Sawyer Schroeder Sexton Sheppard Short Sims Singleton Skinner Slater Sloan "
    "Small Snow Spears Stafford Stark Stein Stephenson Stevenson Stuart Summers Sweeney Talley Terrell "
    "Thornton Tillman Townsend Travis Tyson Valentine Vincent Wall Waller Walton Ware Waters Watt Weeks "
    "Welch Whitley Whitney Wilcox Wilder Wilkerson Wilkinson Williamson Winters Witt Wolf Woodard Woods "
    "Workman Wyatt Ziegler Abel Ainsworth Aldridge Allison Ames Appleby Archer Ashby Ashworth Bagley "
    "Bancroft Barnard Barrow Bartlett Beaumont Beckett Bellamy Benton Bingham Birch Blackmore Blythe "
    "Bradbury Bramley Brent Brooke Buckingham Burrows Bywater Carlisle Cartwright Chadwick Chaplin "
    "Cheshire Clifford Clifton Coates Colby Colton Cotterill Crowley Dale Darby Dawes Denton Dickens "
    "Dudley Eastwood Fairfax Fenwick Finch Fontaine Gibbs Godfrey Goodall Grantham Hadley Halliday "
    "Harcourt Hargreaves Hartley Haworth Heath Hewitt Hollis Horne Howarth Kendall Kingsley Lancaster "
    "Langley Lawton Linton Lockwood Marlowe Marston Milburn Moreland Morley Nettleton Oakley Padgett "
    "Pemberton Pickering Radcliffe Rayner Redford Ridley Rigby Royce Rutherford Sadler Sheldon Shipley "
    "Stanton Stirling Sumner Sutherland Tennyson Thorne Thorpe Trent Trevor Tubbs Upton Wakefield Walden "
    "Warwick Weston Whitmore Winslow Wyndham Yardley Abrams Alden Allard Alston Ambrose Ansley Arden "
    "Armitage Ashford Aston Atwood Aubrey Austen Aylward Bagshaw Bainbridge Bamford Banner Barclay Barden "
    "Barnhart Barron Bateman Beal Beasley Beckham Bedford Belcher Benedict Bentham Beresford Bickford "
    "Bigelow Blackwood Blevins Bloom Bolden Bonner Bostwick Boswell Bowden Boyer Brandt Branson Braxton "
    "Bright Brinkley Bristow Brockman Bromley Brownlow Bryson Burnham Burrell Cadwell Calloway Canfield "
    "Carlton Carmichael Cassidy Castle Chamberlain Chancellor Chesterton Clapton Coleridge Colley Colman "
    "Cowley Crabtree Cranston Crockett Cromwell Crowther Cullen Dabney Darnell Dawkins Deacon Denham "
    "Devlin Dobbs Dodd Dorset Dowling Draper Dunbar Dunham Dutton Eldridge Ellison Elmore Emery Endicott "
    "Fairbanks Farrell Fenton Ferris Fielding Fitch Foley Forsyth Fowles Fulbright Gaffney Gardiner "
    "Garland Gaskell Gifford Gladstone Goddard Goldsmith Gorman Granger Greenwood Gresham Griffith Grimes "
    "Hackett Hadfield Hagan Hamlin Harlow Harwood Haskell Hastings Hathaway Hawthorne Haywood Hemming "
    "Hendry Hollings Holbrook Holman Hopewell Horsley Hough Hoyle Hulme Huntley Hutton Jeffries Kearney "
    "Keating Kellogg Kimball Kingston Kirkland Knowles Lacey Lambton Latimer Lawford Layton Ledger Lennox "
    "Lester Lowell Ludlow Lytton Mallory Marlow Mellor Metcalf Milton Mortimer Moseley Mowbray Nesbitt "
    "Norwood Nugent Oakes Ogden Osgood Oxley Paget Paxton Peel Penrose Percival";
