page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_City_C5
  prop cities/city5 x=55 y=-120 scale=1.8
  figure drovik1 shocked x=-145 y=-190 scale=0.8
