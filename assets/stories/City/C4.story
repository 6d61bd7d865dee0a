page backdrop=story/backdrops/sky term=Story_City_C4
  prop cities/city4 x=-60 y=-125 scale=1.75
  prop story/props/raincloud x=135 y=60
  figure drovik3 worried x=140 y=-190 scale=0.75 flip
